/*
 * Keeps a list of window lights and drives them all from two events: the light switch turns them
 * on or off, and the day and night switch tints them. Only the window at the front of the list
 * subscribes, and its handlers walk the whole list. Start and destruction must therefore keep one
 * rule: while the list holds windows, its front one is the subscriber.
 */
#include "items/daynight/WindowIlumination.h"

#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "items/daynight/SceneLightItemController.h"
#include "items/daynight/SwitchDayNight.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(WindowIlumination);

void WindowIlumination::Describe(Schema<WindowIlumination>& schema) {
    schema.Extends<Component>()
        .Required("_windowLight", &WindowIlumination::_windowLight)
        .Field("_dayColor", &WindowIlumination::_dayColor)
        .Field("_nightColor", &WindowIlumination::_nightColor);
}

void WindowIlumination::OnStart() {
    // Dead entries go first; one left behind would make the list look occupied, and nobody would
    // subscribe.
    std::erase_if(*_allWindowIluminations, [](const Ref<WindowIlumination>& each) { return !each; });
    // The first window light listens for them all, and the next one takes over when it goes.
    if (_allWindowIluminations->empty()) {
        // One subscription serves all: with three windows each listening, every switch would walk
        // the list three times.
        SceneLightItemController::OnSwitch().Subscribe(*this, [](bool dark) { ActivateIlumination(dark); });
        SwitchDayNight::OnSwitch().Subscribe(*this, [](bool isDay) { SwitchColor(isDay); });
    }
    _allWindowIluminations->push_back(this);
    // A window of a house entered at night is moonlit from the start.
    _windowLight->SetTint(SwitchDayNight::IsDay() ? _dayColor : _nightColor);
}

void WindowIlumination::OnDestroy() {
    // Must be read before the erase, which puts another window at the front. With A, B and C
    // listed, losing A hands both events to B, while losing B changes no subscription.
    const bool wasListening = !_allWindowIluminations->empty() && _allWindowIluminations->front() == this;
    std::erase(*_allWindowIluminations, Ref<WindowIlumination>(this));
    std::erase_if(*_allWindowIluminations, [](const Ref<WindowIlumination>& each) { return !each; });
    if (!wasListening || _allWindowIluminations->empty()) return;
    WindowIlumination& next = *_allWindowIluminations->front();
    SceneLightItemController::OnSwitch().Subscribe(next, [](bool dark) { ActivateIlumination(dark); });
    SwitchDayNight::OnSwitch().Subscribe(next, [](bool isDay) { SwitchColor(isDay); });
}

void WindowIlumination::ActivateIlumination(bool active) {
    for (const Ref<WindowIlumination>& each : *_allWindowIluminations) {
        if (each) each->_windowLight->GetObject().SetActive(active);
    }
}

void WindowIlumination::SwitchColor(bool isDay) {
    for (const Ref<WindowIlumination>& each : *_allWindowIluminations) {
        // Tints lights that are switched off too, so one that comes on later already has the
        // colour of the hour.
        if (each) each->_windowLight->SetTint(isDay ? each->_dayColor : each->_nightColor);
    }
}

}  // namespace mimsy
