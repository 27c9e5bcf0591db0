/*
 * Moves a content object along one axis by setting its local position, the offset. Drag events set
 * the offset straight from the finger, and OnLateUpdate measures the speed of that movement. Once
 * the finger is gone, Coast uses this speed to glide, or springs back if the content lies beyond
 * its limits. OnLateUpdate also compares offsets from frame to frame, so onScrolled reports a move
 * whatever caused it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// What is left of a glide's speed after a second.
constexpr float kGlideRetention = 0.135f;
constexpr float kSpringTime = 0.1f;
/// How much each frame of a drag counts towards the speed at which the content is let go.
constexpr float kVelocityBlend = 0.35f;
/// Beyond an end the content follows this share of the finger at first, and never further than the reach.
constexpr float kStretchGive = 0.55f;
constexpr float kStretchReach = 400;
constexpr float kWheelReach = 1200;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;

// Resistance grows with distance: an overshoot of 100 gives a pull of 55 and shows as 55 * 400 /
// 455, about 48. The sign is kept, so it serves both ends.
float Stretched(float overshoot) {
    const float pull = overshoot * kStretchGive;
    return pull * kStretchReach / (std::abs(pull) + kStretchReach);
}

}  // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Widget>()
        .Shorthand("content")
        .Required("content", &ScrollView::_content)
        .Field("axis", &ScrollView::_axis)
        .Field("elastic", &ScrollView::_elastic)
        .Field("inertia", &ScrollView::_inertia)
        .Field("onScrolled", &ScrollView::onScrolled);
}

float ScrollView::Progress() const {
    const Range limits = Limits();
    return InverseLerp(limits.start, limits.end, Offset());
}

void ScrollView::SetProgress(float progress) {
    // Content that was just changed must be laid out first, or the limits would be those of its
    // old size.
    Layout::RunPending();
    const Range limits = Limits();
    SetOffset(Lerp(limits.start, limits.end, progress));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger holds the content, and a second one is ignored until it lets go.
    if (_finger || !IsActiveAndEnabled()) return;
    _finger = event.touchId;
    // Keeps the content from jumping to the finger: with the offset at 30 and the finger at 100
    // the grip is -70, so a finger at 120 puts the content at 50.
    _grip = Offset() - FingerAt(event);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.touchId) return;
    const float wanted = FingerAt(event) + _grip;
    const float allowed = Limits().Nearest(wanted);
    SetOffset(_elastic ? allowed + Stretched(wanted - allowed) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.touchId) return;
    _finger.reset();
    if (!_inertia) StopMovement();
}

void ScrollView::OnWheel(float amount) {
    // The start is the greater offset on a horizontal axis and the smaller one on a vertical axis,
    // hence the change of sign. A positive amount moves towards the start on both.
    const float towardsStart = _axis == Axis::Vertical ? -amount : amount;
    SetOffset(Limits().Nearest(Offset() + towardsStart * kWheelReach));
    StopMovement();
}

ScrollView::Range ScrollView::Limits() const {
    const int along = Along();
    const Rect view = Element::BoxAbove(*_content);
    // Scaled but not moved, so its edges are relative to the content's position, and subtracting
    // them from the view's edges gives offsets.
    const Rect box = Affine::From({0, 0}, 0, _content->LocalScale()).Bounds(Content().Box());
    const float excess = box.Size()[along] - view.Size()[along];
    if (excess <= 0) {
        // Content that fits rests towards the side of its pivot.
        const float rest = view.min[along] - box.min[along] - excess * Content().Pivot()[along];
        return {rest, rest};
    }
    const float lowEndsMeet = view.min[along] - box.min[along];
    const float highEndsMeet = view.max[along] - box.max[along];
    // For a view from 0 to 500 and content 1200 high with its pivot at the top, the box runs from
    // -1200 to 0. The start is then 500 - 0 = 500 and the end 0 + 1200 = 1200.
    return _axis == Axis::Horizontal ? Range{lowEndsMeet, highEndsMeet} : Range{highEndsMeet, lowEndsMeet};
}

void ScrollView::Coast(float seconds) {
    const Range limits = Limits();
    if (const float allowed = limits.Nearest(Offset()); allowed != Offset()) {
        if (_elastic) return SpringTo(allowed, kSpringTime, seconds);
        SetOffset(allowed);
        return StopMovement();
    }
    // A press inside the view stops a glide at once, before it has moved far enough to be a drag.
    const bool isCaught = Input::PointerPressed() && GetElement().ContainsScreenPoint(Input::PointerPosition());
    if (isCaught || std::abs(_velocity) < kRestSpeed) return StopMovement();
    // Taking the power by time makes the glide independent of the frame rate: a speed of 1000 is
    // 135 after one second, in however many steps.
    _velocity *= std::pow(kGlideRetention, seconds);
    const float next = Offset() + _velocity * seconds;
    // Elastic content may glide past the end, and the check above springs it back from the next
    // frame on.
    SetOffset(_elastic ? next : limits.Nearest(next));
}

void ScrollView::OnDisable() {
    _finger.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    // The limits must be those of the content as it is about to be drawn.
    Layout::RunPending();
    // An element that forwarded its drag may be gone before it could end it.
    if (_finger && !Input::FindTouch(*_finger)) _finger.reset();

    const float seconds = Time::UnscaledDelta();
    if (_finger) {
        // Smooths out uneven frames: from rest, a finger moving at 1000 gives 350 in the first
        // frame and 577.5 in the second. Without a last offset the movement counts as 0.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset.value_or(Offset())) / seconds, kVelocityBlend);
    } else {
        Coast(seconds);
    }
    // The first update has nothing to compare with, and so raises nothing.
    if (std::exchange(_lastOffset, Offset()).value_or(Offset()) != Offset()) onScrolled.Raise(Progress());
}

float ScrollView::Offset() const { return _content->LocalPosition()[Along()]; }

void ScrollView::SetOffset(float offset) {
    Vec3 position = _content->LocalPosition();
    position[Along()] = offset;
    _content->SetLocalPosition(position);
}

void ScrollView::SpringTo(float offset, float smoothTime, float seconds) {
    const float next = SmoothDamp(Offset(), offset, _velocity, smoothTime, seconds);
    // Both must be small, as content may pass the target at speed without being at rest.
    const bool isAtRest = std::abs(next - offset) < kRestDistance && std::abs(_velocity) < kRestSpeed;
    SetOffset(isAtRest ? offset : next);
    if (isAtRest) StopMovement();
}

float ScrollView::FingerAt(const PointerEvent& event) const {
    return GetElement().ScreenToLocal(event.position)[Along()];
}

}  // namespace engine
