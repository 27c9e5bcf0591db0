/*
 * Runs an endless two-part tween between two points, changing the canvas order, the facing and the
 * size on each crossing. OnStart checks the points, records the starting scale and builds the
 * loop; from then on the tweens do the work through the callbacks set up in AddCrossing.
 */
#include "app/title/FluffinAnimationTitle.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr float kLeastSetting = 0.01f;
}

ENGINE_REGISTER(FluffinAnimationTitle);

void FluffinAnimationTitle::Describe(Schema<FluffinAnimationTitle>& schema) {
    schema.Field("pointA", &FluffinAnimationTitle::_pointA)
        .Field("pointB", &FluffinAnimationTitle::_pointB)
        .Field("duration", &FluffinAnimationTitle::_duration)
        .Field("maxScale", &FluffinAnimationTitle::_maxScale)
        .Field("minScale", &FluffinAnimationTitle::_minScale)
        .Field("targetCanvas", &FluffinAnimationTitle::_targetCanvas)
        .Field("frontOrder", &FluffinAnimationTitle::_frontOrder)
        .Field("backOrder", &FluffinAnimationTitle::_backOrder);
}

void FluffinAnimationTitle::OnValidate() {
    if (!_targetCanvas) _targetCanvas = GetComponentInDescendants<Canvas>();
    // The floor keeps the duration and both scales above zero; a setting of 0 or -1 becomes 0.01.
    for (float* setting : {&_duration, &_maxScale, &_minScale}) *setting = std::max(*setting, kLeastSetting);
}

void FluffinAnimationTitle::OnStart() {
    if (!_pointA || !_pointB) {
        Log::Error("[FluffinAnimation] Asigna pointA y pointB en el inspector.");
        SetEnabled(false);
        return;
    }
    // Must be read before the loop runs, since each pulse overwrites the scale. Only x is kept,
    // and y and z follow it.
    _originalUniformScale = GetObject().LocalScale().x;
    // The second crossing ends at A, so starting there lets every round begin where the last one
    // stopped.
    GetObject().SetPosition(_pointA->Position());
    BuildLoop();
}

void FluffinAnimationTitle::BuildLoop() {
    // In the parent's space, so that the path keeps to the canvas when the window changes shape.
    const Ref<Object> parent = GetObject().Parent();
    // Converted once, when the loop is built; moving the points afterwards does not change the
    // path.
    const auto placeOf = [&](const Object& end) {
        return parent ? parent->PointToLocal(end.Position()) : end.Position();
    };

    _loopSeq.Kill();
    const Sequence loop = tween::Sequence(*this);
    AddCrossing(loop, placeOf(*_pointB), _frontOrder, 1, _maxScale);
    AddCrossing(loop, placeOf(*_pointA), _backOrder, -1, _minScale);
    _loopSeq = loop.Forever();
}

void FluffinAnimationTitle::AddCrossing(const Sequence& loop, Vec3 to, int order, float facing, float midwayScale) {
    const auto pulse = [this, facing, midwayScale](float progress) {
        // PingPong takes the blend from 0 up to 1 at half way and back to 0. With an original
        // scale of 0.5 and a midway scale of 1.4, the size goes 0.5, 0.7, 0.5, so crossings meet
        // at the same size.
        const float scale = _originalUniformScale * Lerp(1.0f, midwayScale, PingPong(2 * progress, 1));
        GetObject().SetLocalScale(Vec3(facing * scale, scale, scale));
    };
    // The order changes before the move begins, while the object is still at the end point. The
    // move and the pulse then run side by side for the same duration.
    loop.Call([this, order] {
            if (_targetCanvas) _targetCanvas->SetOrder(order);
        })
        .Then(tween::MoveLocal(*this, GetObject(), to, _duration).Ease(Ease::Linear))
        .With(tween::Value(*this, 0, 1.0f, _duration, pulse).Ease(Ease::Linear));
}

}  // namespace mimsy
