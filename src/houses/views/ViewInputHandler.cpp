/*
 * Moves each view through a small state machine. A press or a grab starts Pressing; movement turns
 * that into Dragging, or into PullingInVain where dragging is disabled; a click or the loss of the
 * finger leads back to None. OnUpdate drives the steps from the watched finger, and BeginDrag and
 * EndGesture raise the events at either end of a drag. Views in the air share one list, in the
 * order of their pick-up.
 */
#include "houses/views/ViewInputHandler.h"

#include <utility>

#include "app/touch/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "houses/views/PressableBlocker.h"

namespace mimsy {

using namespace engine;

namespace {

/// Keeps the view from being hidden by the finger.
constexpr Vec2 kLift{0, 0.5f};
constexpr float kFollowSeconds = 0.05f;
constexpr float kPulseScale = 1.05f;
// For one half of the pulse: the two yoyo loops swell for 0.1 s and shrink for another 0.1 s.
constexpr float kPulseSeconds = 0.1f;

// BeginDrag appends and EndGesture removes. OldestDrag skips a reference that has become empty,
// and the end of the next drag sweeps it out.
PerRun<std::vector<Ref<ViewInputHandler>>> dragged;

}  // namespace

ENGINE_REGISTER(ViewInputHandler);

void ViewInputHandler::Describe(Schema<ViewInputHandler>& schema) {
    schema.Extends<Component>()
        .Field("_pulseTarget", &ViewInputHandler::_pulseTarget, kOrOwn)
        .Field("_inputEnabled", &ViewInputHandler::_inputEnabled)
        .Field("_draggingDisabled", &ViewInputHandler::_draggingDisabled)
        .Shown("_gesture", &ViewInputHandler::_gesture)
        .Operation("SetInputEnabled", &ViewInputHandler::SetInputEnabled)
        .Operation("DisableDragging", &ViewInputHandler::DisableDragging);
}

Ref<ViewInputHandler> ViewInputHandler::OldestDrag() {
    for (const auto& each : *dragged) {
        if (each && each->GetObject().IsActive() && !each->IsBeingDestroyed()) return each;
    }
    return {};
}

void ViewInputHandler::OnCreate() {
    _sortingGroup = GetComponent<SortingGroup>();
    if (!_sortingGroup) Log::Error("Please add a SortingGroup on this object");

    for (const auto& blocker : GetComponentsInDescendants<PressableBlocker>(Inactive::Include)) {
        // A view nested below this one may have blockers of its own, and those must report to
        // their own handler.
        const bool isOurs = blocker->GetComponentInAncestors<ViewInputHandler>() == this;
        if (isOurs) blocker->Initialize(this);
    }
}

void ViewInputHandler::OnPressDown() {
    // A second finger cannot take the view from the one that carries it.
    if (!_inputEnabled || IsDragging()) return;
    WatchFinger(InputManager::FingerBeingRouted());
}

void ViewInputHandler::OnPressUp() {
    // After a movement the gesture is no longer Pressing, so the release is not a click and
    // OnUpdate ends the gesture instead.
    if (!_inputEnabled || _gesture != Gesture::Pressing) return;
    _gesture = Gesture::None;
    OnClick();
}

void ViewInputHandler::Grab(int finger) {
    if (!_inputEnabled || IsDragging()) return;
    WatchFinger(finger);
    BeginPull();
}

void ViewInputHandler::WatchFinger(int finger) {
    _inputProvider = TouchInputProvider(finger, Camera::Main()->WorldToScreen(GetObject().Position()));
    // The start is read only after a refresh. OnUpdate compares it exactly with later positions,
    // so a stale value would turn a still press into a drag.
    _inputProvider.Refresh();
    _pressStartPosition = PointerPosition();
    _gesture = Gesture::Pressing;
}

void ViewInputHandler::OnUpdate() {
    if (_gesture == Gesture::None) return;
    _inputProvider.Refresh();

    // Disabled input stops the view from following, but the check below still runs, so a drag
    // under way gets its end.
    if (_inputEnabled) {
        if (_gesture == Gesture::Pressing && PointerPosition() != _pressStartPosition) BeginPull();
        if (IsDragging() && !_draggingDisabled) FollowFinger();
    }
    // Asking whether the finger is still there, not whether it has just left, means that no release can be missed.
    if (!_inputProvider.IsPointerHeld()) EndGesture();
}

void ViewInputHandler::BeginPull() {
    if (!_draggingDisabled) return BeginDrag();
    // Leaving Pressing is what limits this to one Generate per pull, however far the finger moves
    // on.
    _gesture = Gesture::PullingInVain;
    if (const auto generator = GetComponent<IGenerator>()) generator->Generate();
}

void ViewInputHandler::BeginDrag() {
    // The state and the list change before the events, so their handlers already find this view
    // through IsDragging and OldestDrag.
    _gesture = Gesture::Dragging;
    dragged->push_back(this);
    _pulseTween.Complete();
    OnBeginDrag.Raise();
    OnBeginDragStatic.Raise();

    // Taken after the events, so that a view moved by a handler is gripped at its new place. With
    // the view at (2, 1) and the finger at (1.5, 1), the grip is (0.5, 0) and the offset (0.5,
    // 0.5), which sends the view to (2, 1.5). With the grip disabled it goes to (1.5, 1.5).
    const Vec2 grip = _isDragOffsetDisabled ? Vec2() : Vec2(GetObject().Position()) - PointerWorldPosition();
    _dragOffset = grip + kLift;
    // Speed left over from an earlier drag would otherwise carry into the first step of this one.
    _currentVelocity = {};
}

void ViewInputHandler::FollowFinger() {
    const Vec2 target = PointerWorldPosition() + _dragOffset;
    OnDragging.Raise();
    OnDraggingStatic.Raise();
    // Read after the events, so the step starts from wherever a handler has put the view; the
    // target was fixed before them.
    const Vec2 position = GetObject().Position();
    GetObject().SetPosition(SmoothDamp(position, target, _currentVelocity, kFollowSeconds, Time::Delta()));
}

void ViewInputHandler::EndGesture() {
    // The state is cleared before the handlers run, so they see IsDragging as false. A press or a
    // vain pull ends here without events.
    if (std::exchange(_gesture, Gesture::None) != Gesture::Dragging) return;
    std::erase_if(*dragged, [this](const auto& each) { return !each || each == this; });
    OnEndDrag.Invoke();
    OnEndDragStatic.Invoke();
}

void ViewInputHandler::OnClick() {
    // A click during the pulse must not start another, as it would take the half-swollen scale for
    // the resting one and leave the view larger.
    if (_pulseTarget && !_pulseTween.IsPlaying()) {
        const Vec3 swollen = _pulseTarget->LocalScale() * kPulseScale;
        _pulseTween = tween::Scale(*this, *_pulseTarget, swollen, kPulseSeconds).Loops(2, LoopMode::Yoyo);
    }
    OnPress.Raise();
    OnPressStatic.Raise();
}

Vec2 ViewInputHandler::PointerWorldPosition() const { return Camera::Main()->ScreenToWorld(PointerPosition()); }

int ViewInputHandler::LayerDepth() const { return _sortingGroup ? static_cast<int>(_sortingGroup->Layer()) : 0; }

int ViewInputHandler::LayoutOrder() const { return _sortingGroup ? _sortingGroup->Order() : 0; }

std::vector<Ref<IPressable>> ViewInputHandler::ContainedPressables() const {
    auto contained = GetComponentsInDescendants<IPressable>();
    // The search also returns this handler itself, which does not contain itself.
    std::erase_if(contained, [this](const auto& each) { return each == this; });
    return contained;
}

}  // namespace mimsy
