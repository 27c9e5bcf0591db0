#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace mimsy {

/// Drifts everything below its object across the view, each at its own speed, and brings back on the other side what
/// has left. Every descendant drifts by itself, so a cloud should have no children.
class Parallax : public engine::Component {
public:
    static void Describe(engine::Schema<Parallax>& schema);

    /// Slows everything to a halt over a second.
    void Stop();

protected:
    static constexpr float kStopSeconds = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    const std::vector<engine::Ref<engine::Object>>& Drifters() const { return _childrenObject; }
    bool DriftsLeft() const { return _direction.x < 0; }
    void Drift(engine::Object& drifter, float speed) const;

private:
    void CollectBelow(const engine::Object& object);
    void WrapAround(engine::Object& drifter) const;
    float Wrapped(float viewport, bool isFalling) const;

    /// The lowest and the highest speed, in world units a second.
    engine::Vec2 _speedRanges{0.2f, 0.9f};
    /// Its length scales the speed.
    engine::Vec3 _direction{-1, 0, 0};
    /// The track runs from minus the first of these to the second, in viewport units.
    float _exitView = 0.3f;
    float _secondExitView = 1.3f;

    std::vector<engine::Ref<engine::Object>> _childrenObject;
    std::vector<float> _speed;
    engine::Ref<engine::Camera> _cam;
};

}  // namespace mimsy
