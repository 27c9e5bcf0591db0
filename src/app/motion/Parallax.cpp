#include "app/motion/Parallax.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Parallax);

void Parallax::Describe(Schema<Parallax>& schema) {
    schema.Field("_speedRanges", &Parallax::_speedRanges)
        .Field("_direction", &Parallax::_direction)
        .Field("_exitView", &Parallax::_exitView)
        .Field("_secondExitView", &Parallax::_secondExitView);
    schema.Operation("Stop", &Parallax::Stop);
}

void Parallax::OnCreate() {
    _cam = Camera::Main();
    CollectBelow(GetObject());
}

void Parallax::CollectBelow(const Object& object) {
    for (const Ref<Object>& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        _childrenObject.push_back(child);
        CollectBelow(*child);
    }
}

void Parallax::OnStart() {
    _speed.resize(_childrenObject.size());
    for (float& speed : _speed) speed = Random::Range(std::abs(_speedRanges.x), std::abs(_speedRanges.y));
}

void Parallax::OnUpdate() {
    // The camera of the scene that was left may have been the main one at creation.
    if (!_cam) _cam = Camera::Main();
    for (std::size_t i = 0; i < _speed.size(); ++i) {
        if (!_childrenObject[i]) continue;
        Drift(*_childrenObject[i], _speed[i]);
        if (_cam) WrapAround(*_childrenObject[i]);
    }
}

void Parallax::Drift(Object& drifter, float speed) const {
    drifter.SetPosition(drifter.Position() + _direction * (speed * Time::Delta()));
}

void Parallax::WrapAround(Object& drifter) const {
    const Vec2 seenAt = _cam->WorldToViewport(drifter.Position());
    const Vec2 wrapped(Wrapped(seenAt.x, DriftsLeft()), Wrapped(seenAt.y, _direction.y <= 0));
    if (wrapped != seenAt) drifter.SetPosition(_cam->ViewportToWorld(wrapped));
}

float Parallax::Wrapped(float viewport, bool isFalling) const {
    if (isFalling) return viewport <= -_exitView ? _secondExitView : viewport;
    return viewport >= _secondExitView ? -_exitView : viewport;
}

void Parallax::Stop() {
    wick::CoroutineUtils::StartTimer(*this, kStopSeconds, [this, from = _speed](float progress) {
        for (std::size_t i = 0; i < _speed.size(); ++i) _speed[i] = i < from.size() ? from[i] * (1 - progress) : 0;
    });
}

}  // namespace mimsy
