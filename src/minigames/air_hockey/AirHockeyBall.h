#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Body;
}  // namespace engine

namespace mimsy {

class AirHockeyControl;

/// The puck, gliding without gravity: never faster than `maxSpeed`, and every trigger that it enters while a point is
/// in play is a goal, named by the trigger's object. It knocks against the rails.
class AirHockeyBall : public engine::Component, public engine::ContactListener, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<AirHockeyBall>& schema);

    /// `velocity`, no faster than `maxSpeed`, in the same direction.
    static engine::Vec2 Capped(engine::Vec2 velocity, float maxSpeed);

    float MaxSpeed() const { return maxSpeed; }
    engine::Ref<engine::Body> Body() const { return _rb; }

protected:
    void OnPhysicsStep() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    float maxSpeed = 10;
    engine::Ref<engine::Body> _rb;
    engine::Ref<AirHockeyControl> _control;
    engine::Ref<engine::AudioClip> _SFXRail;
};

}  // namespace mimsy
