#include "app/tips/HandView.h"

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
    _stroke = stroke;
    if (CanRunRoutines()) _stroking.Restart(*this, RepeatStroke(stroke));
}

Routine HandView::RepeatStroke(Stroke stroke) {
    const Vec3 end(stroke.end, 0);
    while (true) {
        _skeleton->Play(0, _dragAnimation, true);
        MoveToStart(stroke);
        if (_animatedTrail) _trail = Instantiate(_trailVFX, _vfxTransform);
        _glide = stroke.space == Space::World ? tween::Move(*this, GetObject(), end, stroke.duration)
                                              : tween::MoveLocal(*this, GetObject(), end, stroke.duration);
        co_await Seconds(stroke.duration);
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
