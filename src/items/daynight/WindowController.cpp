/*
 * Lays curtains over the shared day and night switching. The base calls SetActionAnimation at the
 * start and after every switch, wherever it was made, and that picks the view and then the
 * sunlight. Curtain moves go through MoveCurtain, which updates the same sunlight and starts a
 * short rest in which further taps on glass or curtains are ignored.
 */
#include "items/daynight/WindowController.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

// Separate tracks let the view loop on while the curtains move.
constexpr int kViewTrack = 1;
constexpr int kCurtainTrack = 2;
/// A second tap on a curtain within this time is the same tap.
constexpr float kCurtainRestSeconds = 0.1f;

}  // namespace

ENGINE_REGISTER(WindowController);

void WindowController::Describe(Schema<WindowController>& schema) {
    schema.Extends<SwitchDayNight>()
        .Field("_isCurtainOpened", &WindowController::_isCurtainOpened)
        .Field("_dayAnimation", &WindowController::_dayAnimation)
        .Field("_nightAnimation", &WindowController::_nightAnimation)
        .Field("_openCurtainAnimation", &WindowController::_openCurtainAnimation)
        .Field("_closeCurtainAnimation", &WindowController::_closeCurtainAnimation)
        .Field("_dayLight", &WindowController::_dayLight)
        .Field("_curtainsHideLight", &WindowController::_curtainsHideLight)
        .Operation("ChangeDayNight", &WindowController::ChangeDayNight)
        .Operation("OpenCurtain", &WindowController::OpenCurtain)
        .Operation("CloseCurtain", &WindowController::CloseCurtain)
        .Operation("ToggleCurtain", &WindowController::ToggleCurtain);
}

void WindowController::OnStart() {
    // Has to come before the base start, which already calls SetActionAnimation: without the
    // skeleton that first view would not be played.
    _skeleton = FindOwn<Skeleton>(GetObject());
    SwitchDayNight::OnStart();
    ActiveLightsInitially();
}

void WindowController::SetActionAnimation() {
    Log::Info("[Window Controller] {} SetActionAnimation", GetObject().Name());
    // A window without a day view shows its night one by day too.
    const std::string& view = IsDay() && !_dayAnimation.empty() ? _dayAnimation : _nightAnimation;
    if (_skeleton && !view.empty()) _skeleton->Play(kViewTrack, view, true);
    CheckDayLight();
}

void WindowController::CheckDayLight() {
    Log::Info("[Window Controller] Check Day Light {} Is Day {}", GetObject().Name(), IsDay() ? "True" : "False");
    // By night this is off whatever the curtains do. By day with shut curtains it is off if they
    // hide the light, and on if _curtainsHideLight is false.
    if (_dayLight) _dayLight->GetObject().SetActive(IsDay() && (_isCurtainOpened || !_curtainsHideLight));
}

void WindowController::ActiveLightsInitially() {
    // By night the start's look has already put the sunlight out.
    if (IsDay()) CheckDayLight();
}

void WindowController::ChangeDayNight() {
    // Guards only this window's own tap. A switch made by the sky or another window still changes
    // the view behind shut curtains.
    if (!_isCurtainOpened || _isAnimating) return;
    Switch();
    CheckDayLight();
}

void WindowController::OpenCurtain() {
    if (!_isCurtainOpened && !_isAnimating) MoveCurtain(_openCurtainAnimation, true);
}

void WindowController::CloseCurtain() {
    if (_isCurtainOpened && !_isAnimating) MoveCurtain(_closeCurtainAnimation, false);
}

// Goes through the guarded calls, so a tap during the rest does nothing: after one that shuts the
// curtains, another 0.05 s later reaches OpenCurtain and is refused there.
void WindowController::ToggleCurtain() {
    if (_isCurtainOpened) {
        CloseCurtain();
    } else {
        OpenCurtain();
    }
}

void WindowController::MoveCurtain(const std::string& animation, bool opened) {
    if (_skeleton) _skeleton->Play(kCurtainTrack, animation);
    _isCurtainOpened = opened;
    // Reads _isCurtainOpened, so it must follow the assignment. The sunlight changes as the move
    // begins, not when it ends.
    CheckDayLight();
    _isAnimating = true;
    // The rest is a fixed time, not the length of the animation, and is unscaled so that slowed or
    // stopped game time does not prolong it.
    tween::After(*this, kCurtainRestSeconds, [this] { _isAnimating = false; }).Unscaled();
}

}  // namespace mimsy
