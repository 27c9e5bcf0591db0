#include "minigames/draw_path/CharacterMovement.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "minigames/draw_path/DrawPathControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterMovement);

namespace {
/// Below this squared speed a truck that may move counts as stalled.
constexpr float kStallSpeedSquared = 0.01f;
/// A stalled truck pushes this much harder for a second, to get over a bump in the line.
constexpr float kBoost = 6;
constexpr float kBoostSeconds = 1;
/// Above and below the platforms, where no road can be.
constexpr float kBandHalfHeight = 4.5f;
}  // namespace

void CharacterMovement::Describe(Schema<CharacterMovement>& schema) {
    schema.Field("_moveSpeed", &CharacterMovement::_moveSpeed)
        .Field("_maxSpeed", &CharacterMovement::_maxSpeed)
        .Field("_maxStuckTime", &CharacterMovement::_maxStuckTime)
        .Field("_rBody", &CharacterMovement::_rBody)
        .Required("_drawPathControl", &CharacterMovement::_drawPathControl)
        .Required("_wheelsSFX", &CharacterMovement::_wheelsSFX)
        .Field("_expressions", &CharacterMovement::_expressions);
}

void CharacterMovement::OnValidate() {
    if (!_rBody) _rBody = GetComponent<engine::Body>();
    if (!_rBody) throw ContentError("A truck needs a Body.");
    _rBody->SetType(BodyType::Dynamic);
}

Ref<CharacterMovement> CharacterMovement::Of(const Collider& collider) {
    const Ref<Object> parent = collider.GetObject().Parent();
    return parent ? parent->GetComponent<CharacterMovement>() : nullptr;
}

void CharacterMovement::SetCanMove(bool canMove) {
    _canMove = canMove;
    if (canMove && !_motorAudioSource) {
        // Absent while effects are muted.
        _motorAudioSource = AudioManager::Get()->PlaySoundAndGetSource(_wheelsSFX, /*fadeIn=*/false, /*loop=*/true);
    } else if (_motorAudioSource) {
        _motorAudioSource->SetVolume(canMove ? 1.0f : 0.0f);
    }
}

void CharacterMovement::OnReachedGoal(Vec2 checkPointPosition) {
    SetCanMove(false);
    OnCharacterReachGoal.Raise(checkPointPosition);
    _currentStuckTime = 0;
}

void CharacterMovement::PlaceAt(Vec2 position) {
    // A teleport keeps the velocity and spin of the fall, so that the truck would carry on tumbling from the spot.
    _rBody->SetPosition(position);
    _rBody->SetAngle(0);
    _rBody->Stop();
    _boostsEnd.clear();
}

void CharacterMovement::PlayExpression() {
    if (!_expressions.empty()) AudioManager::Get()->PlaySound(wick::GetRandom(_expressions));
}

void CharacterMovement::OnPhysicsStep() {
    const float step = Time::Delta();
    _clock += step;
    if (_drawPathControl->AnimatingStuck()) return;
    if (_canMove) {
        Drive();
        WatchForStall(step);
    }
    // Once the ending has begun the truck drives itself in, and nothing it does is trouble any more.
    if (_drawPathControl->GameFinished()) return;
    if (IsUpsideDown()) {
        Trouble("Angle");
    } else if (IsOutOfBand()) {
        Trouble("Out of Bounds");
    }
}

void CharacterMovement::Drive() {
    while (!_boostsEnd.empty() && _boostsEnd.front() <= _clock) _boostsEnd.pop_front();
    const float push = _moveSpeed + kBoost * static_cast<float>(_boostsEnd.size());
    const float angle = Radians(_rBody->Angle());
    _rBody->AddForce(Vec2(std::cos(angle), std::sin(angle)) * push);
    _rBody->SetVelocity(ClampLength(_rBody->Velocity(), _maxSpeed));
}

void CharacterMovement::WatchForStall(float step) {
    if (SquaredLength(_rBody->Velocity()) >= kStallSpeedSquared) return;
    _boostsEnd.push_back(_clock + kBoostSeconds);
    _currentStuckTime += step;
    if (_currentStuckTime <= _maxStuckTime || _drawPathControl->GameFinished()) return;
    _currentStuckTime = 0;
    Trouble("Stuck");
}

bool CharacterMovement::IsUpsideDown() const { return std::cos(Radians(_rBody->Angle())) < 0; }

bool CharacterMovement::IsOutOfBand() const { return std::abs(_rBody->Position().y) > kBandHalfHeight; }

void CharacterMovement::Trouble(std::string_view what) {
    Log::Info(what);
    PlayExpression();
    OnCharacterStuck.Raise();
}

void CharacterMovement::OnDestroy() {
    // The motor runs on the run-wide sound service, which outlives the game.
    if (_motorAudioSource) _motorAudioSource->Stop();
}

}  // namespace mimsy
