/*
 * Flies a ball in a straight line at constant speed, with one fraction driving its position, its
 * scale and whether it can collide. The ball destroys itself on arrival unless a hit has done so
 * earlier.
 */
#include "minigames/balloon_shoot/BalloonProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonProjectile);

void BalloonProjectile::Describe(Schema<BalloonProjectile>& schema) {
    schema.Extends<Component>()
        .Field("startScale", &BalloonProjectile::_startScale)
        .Field("endScale", &BalloonProjectile::_endScale)
        .Field("projectileCollider", &BalloonProjectile::_projectileCollider)
        .Field("collisionActivationFraction", &BalloonProjectile::_collisionActivationFraction);
}

BalloonProjectile& BalloonProjectile::Initialize(Vec2 start, Vec2 target, float duration, int damage) {
    _damage = damage;
    // Sets the starting scale and collider state at once, without waiting for the tween's first
    // step.
    Place(start, target, 0);
    tween::Value(*this, 0, 1.0f, duration, [this, start, target](float flown) { Place(start, target, flown); })
        .Ease(Ease::Linear)
        .OnComplete([this] { GetObject().Destroy(); });
    return *this;
}

void BalloonProjectile::Place(Vec2 start, Vec2 target, float flown) {
    GetObject().SetPosition(Lerp(start, target, flown));
    GetObject().SetLocalScale(Lerp(_startScale, _endScale, flown));
    // At a fraction of 0.5 the collider stays off for the first half of the flight. A prefab may
    // leave the collider out.
    if (_projectileCollider) _projectileCollider->SetEnabled(flown >= _collisionActivationFraction);
}

}  // namespace mimsy
