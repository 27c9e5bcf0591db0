/*
 * Holds what both kinds of paddle share: measuring their velocity, staying inside their half and
 * striking the puck. `OnCreate` stores the start position and the half size that `Move` later
 * clamps with. Each update measures `_velocity` from the distance covered since the one before,
 * and a contact with the puck feeds that velocity into `Strike`, so a paddle standing still adds
 * no push of its own.
 */
#include "minigames/air_hockey/AirHockeyPaddle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "minigames/kit/ImpactSound.h"

namespace mimsy {

using namespace engine;

namespace {

/// Closer than this, the paddle and the puck share a centre and neither way is away.
constexpr float kSameCentre = 0.00001f;
/// The puck gets up to this much more speed along x, at random, so that no two rallies run alike.
constexpr float kMostNudge = 0.3f;
/// The puck's top speed: a blow that sends it so fast clacks at full volume.
constexpr ImpactSound kClack(10);

}  // namespace

void AirHockeyPaddle::Describe(Schema<AirHockeyPaddle>& schema) {
    schema.Extends<Component>()
        .Field("_speed", &AirHockeyPaddle::_speed)
        .Required("_bottomRight", &AirHockeyPaddle::_bottomRight)
        .Required("_topLeft", &AirHockeyPaddle::_topLeft)
        .Field("_impactMultiplier", &AirHockeyPaddle::_impactMultiplier)
        .Required("_SFXShootSound", &AirHockeyPaddle::_SFXShootSound)
        .Shown("velocity", &AirHockeyPaddle::_velocity)
        .Shown("_initialPosition", &AirHockeyPaddle::_initialPosition);
}

Vec2 AirHockeyPaddle::StrikeVelocity(Vec2 paddleVelocity, float impactMultiplier, Vec2 away, float nudge,
                                     float puckSpeed) {
    // A paddle at (-4, 0) with multiplier 1.5 meets a puck of speed 5, with away (-1, 0) and nudge
    // 0.2: x is -6 + (-0.8 * 5) = -10 and y stays 0. The nudge is scaled by the puck's speed, so a
    // resting puck gets none.
    return {paddleVelocity.x * impactMultiplier + (away.x + nudge) * puckSpeed,
            paddleVelocity.y * impactMultiplier + away.y * puckSpeed};
}

// Overrides must call this before they use `_initialPosition` or the half sizes.
void AirHockeyPaddle::OnCreate() {
    _initialPosition = Vec2(GetObject().Position());
    _previousPosition = _initialPosition;
    const Ref<Collider> collider = GetObject().GetComponent<Collider>();
    if (!collider) throw ContentError("a paddle needs a collider: its size keeps it inside its half");
    const Rect bounds = collider->Bounds();
    _halfWidth = bounds.Width() / 2;
    _halfHeight = bounds.Height() / 2;
}

void AirHockeyPaddle::MakeUpdate() { CalculateVelocity(); }

void AirHockeyPaddle::CalculateVelocity() {
    const Vec2 position(GetObject().Position());
    // Moving 0.1 in a frame of 0.02 s gives 5 units a second. Call it once a frame: a second call
    // would find no distance covered and reset the velocity to zero.
    _velocity = (position - _previousPosition) / Time::Delta();
    _previousPosition = position;
}

Vec2 AirHockeyPaddle::Clamped(Vec2 position, Vec2 halfExtents) const {
    const Vec2 topLeft(_topLeft->Position()), bottomRight(_bottomRight->Position());
    // Y grows upwards, so the bottom corner gives the lower bound. The corners must lie at least a
    // paddle's size apart, since `std::clamp` needs its bounds in order.
    return {std::clamp(position.x, topLeft.x + halfExtents.x, bottomRight.x - halfExtents.x),
            std::clamp(position.y, bottomRight.y + halfExtents.y, topLeft.y - halfExtents.y)};
}

void AirHockeyPaddle::Move(Vec2 newPosition) {
    GetObject().SetPosition(Vec3(Clamped(newPosition, {_halfWidth, _halfHeight}), GetObject().Position().z));
}

void AirHockeyPaddle::OnContactBegin(const Contact& contact) {
    if (contact.other.GetObject().Tag() != "Ball") return;
    if (const Ref<Body> puck = contact.other.AttachedBody()) Strike(*puck);
}

void AirHockeyPaddle::Strike(Body& puck) {
    const Vec2 between = puck.Position() - Vec2(GetObject().Position());
    // Normalizing a zero vector would give NaN, which would then end up in the puck's velocity.
    const Vec2 away = glm::length(between) < kSameCentre ? Vec2() : glm::normalize(between);
    // Read before `SetVelocity` replaces it; the clack below uses the new speed instead.
    const float puckSpeed = glm::length(puck.Velocity());
    puck.SetVelocity(StrikeVelocity(_velocity, _impactMultiplier, away, Random::Range(0.0f, kMostNudge), puckSpeed));
    kClack.Play(_SFXShootSound, glm::length(puck.Velocity()));
}

}  // namespace mimsy
