#include "minigames/simple_maze/MazeBall.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MazeBall);

namespace {
/// Slower than this the ball is still, to the ear.
constexpr float kQuietSpeed = 0.15f;
/// The roll is at its loudest from this speed.
constexpr float kLoudSpeed = 4;
/// A touch slower than this is a graze, and makes no knock; knocks come no closer together than this.
constexpr float kBumpSpeed = 0.8f;
constexpr float kBumpGap = 0.12f;
}  // namespace

void MazeBall::Describe(Schema<MazeBall>& schema) {
    schema.Extends<Component>().Required("_rollSFX", &MazeBall::_rollSFX).Required("_bumpSFX", &MazeBall::_bumpSFX);
}

void MazeBall::OnCreate() {
    _body = GetComponent<Body>();
    _rolling.Prepare(_rollSFX);
}

void MazeBall::OnDestroy() {
    // The source belongs to the run-wide sound service, which outlives the game.
    _rolling.Stop();
}

void MazeBall::OnDisable() { _rolling.Pause(); }

void MazeBall::OnUpdate() {
    if (!_body) return;
    const float speed = Length(_body->Velocity());
    if (speed < kQuietSpeed) {
        _rolling.Pause();
        return;
    }
    _rolling.SetVolume(std::min(speed / kLoudSpeed, 1.0f));
    _rolling.Start(_rollSFX);
}

void MazeBall::OnContactBegin(const Contact& contact) {
    if (contact.speed < kBumpSpeed || Time::Now() - _lastBump < kBumpGap) return;
    _lastBump = Time::Now();
    AudioManager::Get()->PlaySound(_bumpSFX);
}

}  // namespace mimsy
