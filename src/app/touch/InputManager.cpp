/*
 * Turns raw touches into press and release calls on the pressable that ranks highest under the
 * finger. OnUpdate decides which touch matters, and `_press` remembers the object and finger
 * between frames. A press starts in PressDown and ends in PressUp, or in ForceReleaseOldPress when
 * another finger takes over.
 */
#include "app/touch/InputManager.h"

#include <utility>

#include "app/touch/PressRanking.h"
#include "engine/core/Log.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kBeforeTheViews = -100;

PerRun<int> routedFinger{Input::kPointerId};

Ref<IPressable> TopPressableUnder(const Touch& touch) {
    std::vector<Ref<IPressable>> hits;
    for (const auto& collider : physics::AtPoint(Camera::Main()->ScreenToWorld(touch.position))) {
        // A collider without a pressable is skipped, so it does not shield what lies behind it.
        if (const auto pressable = collider->GetComponent<IPressable>()) hits.push_back(pressable);
    }
    return TopPressable(hits);
}

}  // namespace

ENGINE_REGISTER(InputManager);

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.Extends<Component>().ExecutionOrder(kBeforeTheViews).Service();
    schema.Field("_inputEnabled", &InputManager::_inputEnabled);
    schema.Operation("EnableInput", &InputManager::EnableInput)
        .Operation("BlockByButton", &InputManager::BlockByButton);
}

Ref<InputManager> InputManager::Get() {
    // While the reference is empty, each call searches the scenes again.
    if (!_instance) _instance = Scenes::FindFirst<InputManager>();
    return _instance;
}

int InputManager::FingerBeingRouted() { return *routedFinger; }

void InputManager::OnCreate() {
    if (!_instance) _instance = this;
}

void InputManager::OnUpdate() {
    if (!_inputEnabled || _blockedByButtons || Input::IsOverUi()) return;

    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && !Input::IsOverUi(touch.id)) {
            // If finger 1 holds an object and finger 2 comes down, the first object gets its
            // OnPressUp here, wherever finger 1 is, before finger 2 is routed.
            if (_press && _press->finger != touch.id) ForceReleaseOldPress();
            PressDown(touch);
            return;
        }
        if (!touch.IsHeld() && _press && _press->finger == touch.id) PressUp(touch);
    }
}

void InputManager::PressDown(const Touch& touch) {
    // A press still recorded for this same finger is dropped without an OnPressUp.
    _press.reset();
    if (!Camera::Main()) return;
    // Ranking comes before the cast: if the top pressable does not take presses, the touch ends
    // there and is not passed to the one below.
    const auto pressed = TopPressableUnder(touch).As<IPressableDown>();
    if (!pressed) return;

    // Recorded before the callback, so the press is already in place while OnPressDown runs.
    _press = Press{pressed->SelfGameObject(), touch.id};
    *routedFinger = touch.id;
    Guard(this, [&] { pressed->OnPressDown(); });
    *routedFinger = Input::kPointerId;
}

void InputManager::PressUp(const Touch& touch) {
    if (!Camera::Main()) return;
    // Relies on OnUpdate having checked that `_press` is set. Taking it out first ends the press
    // even when the finger was lifted elsewhere.
    const Press press = *std::exchange(_press, std::nullopt);
    const auto released = TopPressableUnder(touch).As<IPressableUp>();
    if (released && released->SelfGameObject() == press.object) released->OnPressUp();
}

void InputManager::ForceReleaseOldPress() {
    // Needs a press to be set, as its caller checks. An empty object reference means that there is
    // nothing left to tell.
    const Ref<Object> object = std::exchange(_press, std::nullopt)->object;
    if (!object) return;
    // A failure in the old object's handler is logged and goes no further, so the new finger's
    // press still follows.
    try {
        if (const auto released = object->GetComponent<IPressableUp>()) released->OnPressUp();
    } catch (const std::exception& failure) {
        Log::Warning("ForceReleaseOldPress: OnPressUp lanz\uFFFD excepci\uFFFDn en {}: {}", object->Name(),
                     failure.what());
    }
}

}  // namespace mimsy
