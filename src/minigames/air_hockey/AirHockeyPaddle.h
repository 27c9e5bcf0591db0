#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Body;
}  // namespace engine

namespace mimsy {

/// A paddle on the table, kept inside its own half by two corners. It measures its own velocity each frame, and a puck
/// that it meets flies off away from it, the faster the harder it was struck.
class AirHockeyPaddle : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<AirHockeyPaddle>& schema);

    /// The puck's velocity after this paddle struck it. `away` is the unit vector from paddle to puck (zero when
    /// they share a centre), `nudge` the small random kick along x, and `puckSpeed` its speed as they met.
    static engine::Vec2 StrikeVelocity(engine::Vec2 paddleVelocity, float impactMultiplier, engine::Vec2 away,
                                       float nudge, float puckSpeed);

    /// Called every frame while a point is in play.
    virtual void MakeUpdate();

    /// Velocity since the last call, in world units a second of this frame's time.
    void CalculateVelocity();
    /// Puts the paddle there, at once, as far as its half allows.
    void Move(engine::Vec2 newPosition);
    /// Where `position` comes to rest inside the half, for a paddle of these half extents.
    engine::Vec2 Clamped(engine::Vec2 position, engine::Vec2 halfExtents) const;

    engine::Vec2 InitialPosition() const { return _initialPosition; }
    engine::Vec2 Velocity() const { return _velocity; }

protected:
    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override;

    /// Struck by this paddle: how the puck flies off, and the clack, louder for a harder blow.
    void Strike(engine::Body& puck);

    float _speed = 10;
    engine::Ref<engine::Object> _bottomRight, _topLeft;
    float _impactMultiplier = 1.5f;
    engine::Ref<engine::AudioClip> _SFXShootSound;

    engine::Vec2 _velocity{};
    engine::Vec2 _initialPosition{}, _previousPosition{};
    float _halfWidth = 0, _halfHeight = 0;
};

}  // namespace mimsy
