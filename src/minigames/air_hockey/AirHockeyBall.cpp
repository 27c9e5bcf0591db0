/*
 * Caps the puck's speed in every physics step and passes on what it runs into. A trigger entered
 * during a point goes by name to the controller, which does the scoring; a contact with anything
 * but a paddle makes a knock as loud as its speed warrants.
 */
#include "minigames/air_hockey/AirHockeyBall.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "minigames/air_hockey/AirHockeyControl.h"
#include "minigames/air_hockey/AirHockeyPaddle.h"
#include "minigames/kit/ImpactSound.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AirHockeyBall);

namespace {

/// The paddles clack for themselves; a puck that only grazes a rail is hardly heard.
constexpr ImpactSound kKnock(8);

}  // namespace

void AirHockeyBall::Describe(Schema<AirHockeyBall>& schema) {
    schema.Extends<Component>()
        .Field("maxSpeed", &AirHockeyBall::maxSpeed)
        .Required("rb", &AirHockeyBall::_rb, kOrOwn)
        .Required("_control", &AirHockeyBall::_control)
        .Required("_SFXRail", &AirHockeyBall::_SFXRail);
}

Vec2 AirHockeyBall::Capped(Vec2 velocity, float maxSpeed) {
    const float speed = glm::length(velocity);
    // With a cap of 10, (12, 16) has speed 20 and is halved to (6, 8). A puck at rest takes the
    // other branch, so nothing is divided by zero.
    return speed > maxSpeed ? velocity * (maxSpeed / speed) : velocity;
}

void AirHockeyBall::OnPhysicsStep() {
    // Held still while it glides to a throw-in.
    if (_rb->IsEnabled()) _rb->SetVelocity(Capped(_rb->Velocity(), maxSpeed));
}

void AirHockeyBall::OnTriggerBegin(Collider& other) {
    if (_control->IsPlaying()) _control->Goal(other.GetObject().Name());
}

void AirHockeyBall::OnContactBegin(const Contact& contact) {
    if (contact.other.GetObject().GetComponent<AirHockeyPaddle>()) return;
    kKnock.Play(_SFXRail, contact.speed);
}

}  // namespace mimsy
