/*
 * Drives the hand's skeleton and position for two gestures: a looped tap on a spot and a stroke
 * that repeats until stopped. The three drag setters pack their points into a Stroke and meet in
 * StartDrag, which clears the old gesture, places the hand and starts RepeatStroke. Both gestures
 * share the kept stroke, the routine, the glide and the trail, so a new one goes through Interrupt
 * first.
 */
#include "app/tips/HandView.h"

#include <stdexcept>

#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HandView);

void HandView::Describe(Schema<HandView>& schema) {
    schema.Extends<Component>()
        .Required("skeleton", &HandView::_skeleton)
        .Required("vfxTransform", &HandView::_vfxTransform)
        .Required("trailVFX", &HandView::_trailVFX)
        .Required("_clickAnimation", &HandView::_clickAnimation)
        .Required("_dragAnimation", &HandView::_dragAnimation)
        .Field("delayBetweenLoops", &HandView::_delayBetweenLoops);
}

void HandView::OnValidate() {
    _skeleton->Rig()->CheckAnimation(_clickAnimation);
    _skeleton->Rig()->CheckAnimation(_dragAnimation);
}

void HandView::OnEnable() {
    // StartDrag resets _stroke before it stores the new one, so it must get a copy and not a
    // reference into the field. False leaves the trail setting as it was.
    if (_stroke) StartDrag(Stroke(*_stroke), false);
}

void HandView::SetClick(Vec2 position, bool restart) {
    GetObject().SetPosition(Vec3(position, 0));
    if (!restart) return;
    Interrupt();
    _skeleton->Play(0, _clickAnimation, true);
}

void HandView::SetDrag(Vec2 startPosition, Vec2 endPosition, float duration, bool enableTrail) {
    StartDrag({startPosition, endPosition, duration, Space::World}, enableTrail);
}

void HandView::SetDragThrough(std::vector<Vec2> points, float duration, bool enableTrail) {
    if (points.size() < 2) throw std::invalid_argument("A hand's way needs two points at least.");
    const Vec2 start = points.front();
    const Vec2 end = points.back();
    // The ends are stored apart, so only the corners stay in the list: A, B, C, D leaves B and C.
    points.erase(points.begin());
    points.pop_back();
    StartDrag({start, end, duration, Space::World, std::move(points)}, enableTrail);
}

void HandView::SetDragLocal(Vec2 startPosition, Vec2 endPosition, float duration, bool enableTrail) {
    StartDrag({startPosition, endPosition, duration, Space::Local}, enableTrail);
}

HandView& HandView::EnableTrail() {
    _animatedTrail = true;
    return *this;
}

void HandView::StopAnimations() {
    _stroke.reset();
    _stroking.Stop();
    _skeleton->PlayEmpty(0);
}

void HandView::StartDrag(const Stroke& stroke, bool enableTrail) {
    if (enableTrail) EnableTrail();
    Interrupt();
    MoveToStart(stroke);
    // Stored after Interrupt, which clears it, and even if no routine can run now: OnEnable then
    // starts it.
    _stroke = stroke;
    if (CanRunRoutines()) _stroking.Restart(*this, RepeatStroke(stroke));
}

// The stroke comes by value, so the routine holds its own copy while it is suspended.
Routine HandView::RepeatStroke(Stroke stroke) {
    std::vector<Vec2> corners = stroke.via;
    corners.push_back(stroke.end);
    float length = 0;
    for (Vec2 from = stroke.start; const Vec2& corner : corners) length += Distance(from, corner), from = corner;
    while (true) {
        _skeleton->Play(0, _dragAnimation, true);
        // The hand returns to the start before a new trail is made, so the jump back is not drawn.
        MoveToStart(stroke);
        if (_animatedTrail) _trail = Instantiate(_trailVFX, _vfxTransform);
        // Each leg takes its share of the time, so that a bent way is drawn at an even pace.
        for (Vec2 from = stroke.start; const Vec2& corner : corners) {
            // With legs of 3 and 1 and a duration of 2 s, they take 1.5 s and 0.5 s. If all points
            // coincide the length is 0, and the check avoids a division by zero.
            const float seconds = length > 0 ? stroke.duration * Distance(from, corner) / length : stroke.duration;
            const Vec3 to(corner, 0);
            _glide = stroke.space == Space::World ? tween::Move(*this, GetObject(), to, seconds)
                                                  : tween::MoveLocal(*this, GetObject(), to, seconds);
            // A leg that slowed to its corner would stop and start at every bend.
            if (corners.size() > 1) _glide.Ease(Ease::Linear);
            co_await Seconds(seconds);
            from = corner;
        }
        DetachTrail();
        co_await Seconds(_delayBetweenLoops);
    }
}

void HandView::MoveToStart(const Stroke& stroke) {
    const Vec3 start(stroke.start, 0);
    stroke.space == Space::World ? GetObject().SetPosition(start) : GetObject().SetLocalPosition(start);
}

// Left running, the old stroke would carry the hand away from the new spot, and its trail would follow for good.
void HandView::Interrupt() {
    StopAnimations();
    _glide.Kill();
    DetachTrail();
}

void HandView::DetachTrail() {
    if (const Ref<Object> trail = std::exchange(_trail, {})) trail->SetParent({});
}

}  // namespace mimsy
