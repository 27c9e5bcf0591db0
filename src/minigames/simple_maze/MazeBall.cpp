#include "minigames/simple_maze/MazeBall.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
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
    // Absent while effects are muted: then the ball rolls in silence.
    _rolling = AudioManager::Get()->PlaySoundAndGetSource(_rollSFX, /*fadeIn=*/false, /*loop=*/true);
    if (_rolling) _rolling->Pause();
}

void MazeBall::OnDestroy() {
    // The source belongs to the run-wide sound service, which outlives the game.
    if (_rolling) _rolling->Stop();
}

void MazeBall::OnDisable() {
    if (_rolling) _rolling->Pause();
}

void MazeBall::OnUpdate() {
    if (!_rolling || !_body) return;
    const float speed = Length(_body->Velocity());
    if (speed < kQuietSpeed) {
        _rolling->Pause();
        return;
    }
    _rolling->SetVolume(std::min(speed / kLoudSpeed, 1.0f));
    if (_rolling->IsPaused()) _rolling->Resume();
    if (!_rolling->IsPlaying()) _rolling->Play();
}

void MazeBall::OnContactBegin(const Contact& contact) {
    if (contact.speed < kBumpSpeed || Time::Now() - _lastBump < kBumpGap) return;
    _lastBump = Time::Now();
    AudioManager::Get()->PlaySound(_bumpSFX);
}

}  // namespace mimsy
