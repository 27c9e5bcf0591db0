/*
 * Steers a paddle by itself, switching between two modes through `_returning`. While the flag is
 * clear, each update takes one `FollowStep` towards the puck; touching the puck sets it, and the
 * updates then glide home until the paddle is near enough to clear it again. Both modes move
 * through the base class's `Move`, which keeps the paddle in its half.
 */
#include "minigames/air_hockey/AIPaddle.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AIPaddle);

namespace {

/// Closer than this to home, the paddle is home.
constexpr float kHome = 0.1f;
/// Along x the paddle rushes at the puck, this many times its speed.
constexpr float kRush = 3;

float Towards(float from, float to, float most) { return from + std::clamp(to - from, -most, most); }

}  // namespace

void AIPaddle::Describe(Schema<AIPaddle>& schema) {
    schema.Extends<AirHockeyPaddle>()
        .Required("_ball", &AIPaddle::_ball)
        .Field("_returnSpeed", &AIPaddle::_returnSpeed)
        .Shown("_returning", &AIPaddle::_returning);
}

Vec2 AIPaddle::FollowStep(Vec2 paddle, Vec2 puck, float fieldLimitX, float speed, float seconds) {
    const float most = speed * seconds;
    // At speed 10 and a frame of 0.02 s, the step is at most 0.2 along y and 0.6 along x.
    const float x = puck.x < fieldLimitX ? Towards(paddle.x, puck.x, most * kRush) : paddle.x;
    return {x, Towards(paddle.y, puck.y, most)};
}

void AIPaddle::OnCreate() {
    AirHockeyPaddle::OnCreate();
    _fieldLimitX = _bottomRight->Position().x;
}

void AIPaddle::MakeUpdate() {
    CalculateVelocity();
    const Vec2 position(GetObject().Position());
    if (!_returning) {
        Move(FollowStep(position, Vec2(_ball->Position()), _fieldLimitX, _speed, Time::Delta()));
        return;
    }
    const Vec2 home = _initialPosition - position;
    const float most = _returnSpeed * Time::Delta();
    // The last step lands exactly on home instead of overshooting, and a paddle already there
    // never has a zero vector normalized.
    Move(glm::length(home) <= most ? _initialPosition : position + glm::normalize(home) * most);
    if (glm::distance(Vec2(GetObject().Position()), _initialPosition) < kHome) _returning = false;
}

void AIPaddle::OnContactBegin(const Contact& contact) {
    if (contact.other.GetObject().Tag() == "Ball") _returning = true;
    AirHockeyPaddle::OnContactBegin(contact);
}

}  // namespace mimsy
