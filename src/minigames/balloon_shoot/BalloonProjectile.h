#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace mimsy {

/// The slingshot's ball. It flies into the distance, shrinking, and passes in front of the balloons until it is
/// `collisionActivationFraction` of the way.
class BalloonProjectile : public engine::Component {
public:
    static void Describe(engine::Schema<BalloonProjectile>& schema);

    BalloonProjectile& Initialize(engine::Vec2 start, engine::Vec2 target, float duration, int damage);
    void OnHit() { GetObject().Destroy(); }
    int Damage() const { return _damage; }

private:
    /// `flown` runs from 0 to 1.
    void Place(engine::Vec2 start, engine::Vec2 target, float flown);

    engine::Vec3 _startScale{1, 1, 1};
    engine::Vec3 _endScale{0, 0, 0};
    engine::Ref<engine::Collider> _projectileCollider;
    float _collisionActivationFraction = 0.5f;
    int _damage = 1;
};

}  // namespace mimsy
