/*
 * Turns a pull into a throw and reports what the ball meets. Each held frame stores a new aim and
 * shows it as arrow and dots; the release starts ThrowBall, which winds up with the last stored
 * aim and then hands the ball to physics. A trigger reports a basket and the floor a miss, and
 * BasketControl keeps the first report. ResetBall then brings the ball back for the next round.
 * Init has to come before any pull or collision, as both use its pointers.
 */
#include "minigames/basketball/BasketBall.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/basketball/BasketControl.h"
#include "minigames/kit/DottedFlight.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BasketBall);

namespace {

constexpr float kPullGearing = 1.3f;
constexpr float kResetSeconds = 0.5f;
constexpr float kWindUpSeconds = 0.25f;
// Counted from the start of the wind-up, so it must not be shorter than kWindUpSeconds. The ball
// waits the remaining 0.25 seconds at the end of its step, which is where the dots begin.
constexpr float kLaunchSeconds = 0.5f;

}  // namespace

// Press minus finger points away from the pull. A finger 1 left of and 1.5 below the press gives
// (1, 1.5): an angle of about 56 degrees and a force of 1.3 * 1.8 = 2.34, cut to 2 if that is the
// limit.
BasketBall::Aim BasketBall::AimOf(Vec2 press, Vec2 finger, float forceLimit) {
    const Vec2 pull = press - finger;
    return {.angle = std::atan2(pull.y, pull.x), .force = std::min(forceLimit, kPullGearing * glm::length(pull))};
}

void BasketBall::Describe(Schema<BasketBall>& schema) {
    schema.Extends<Component>()
        .Required("_SFXBasketNet", &BasketBall::_SFXBasketNet)
        .Required("_SFXBasketBounce", &BasketBall::_SFXBasketBounce)
        .Required("_SFXBasketBoard", &BasketBall::_SFXBasketBoard)
        .Required("_SFXBasketBallThrow", &BasketBall::_SFXBasketBallThrow)
        .Required("body", &BasketBall::_body, kOrOwn)
        .Required("_lineRenderer", &BasketBall::_lineRenderer)
        .Field("_forceMultiplier", &BasketBall::_forceMultiplier)
        .Field("_maxTrajectoryPoints", &BasketBall::_maxTrajectoryPoints)
        .Field("_trajectoryTime", &BasketBall::_trajectoryTime);
}

void BasketBall::OnCreate() {
    // Stored before ResetBall, which moves the ball to this position.
    _initialPosition = Vec2(GetObject().Position());
    ResetBall();
}

void BasketBall::Init(BasketControl& control, BasketView& view, BasketModel& model) {
    _basketControl = &control;
    _basketView = &view;
    _basketModel = &model;
}

void BasketBall::ResetBall() {
    // A throw still waiting for its launch would otherwise make the ball dynamic again in the
    // middle of its return.
    _throwing.Stop();
    // Kinematic, so that gravity doesn't pull at the ball while the tween carries it.
    _body->SetType(BodyType::Kinematic);
    tween::Move(*this, GetObject(), _initialPosition, kResetSeconds);
    _body->Stop();
    _touchesActive = false;
}

void BasketBall::OnUpdate() {
    if (!_basketControl) return;
    _pull.Track(/*mayBegin=*/_touchesActive && !_basketControl->GameFinished());
    // The press and the release take no aim: a release straight after the press throws the aim there was.
    if (!_pull.IsPulling() || _pull.JustBegan()) return;
    if (_pull.JustReleased()) {
        // One throw a round: touches stay off until StartNewRound turns them on again.
        _touchesActive = false;
        _throwing.Restart(*this, ThrowBall());
        return;
    }
    _basketControl->StartDrag();
    _aim = AimOf(_pull.Start(), _pull.Finger(), _basketView->ForceLimit());
    // The aim is kept in radians, but the view takes degrees.
    _basketView->SetForceArrow(glm::degrees(_aim.angle), _aim.force);
    DrawTrajectory(_aim.angle, _aim.force);
}

// The speed is ThrowBall's impulse divided by the mass: force 2 with multiplier 5 and mass 1 gives
// 10 units a second. A change to the impulse there has to be made here too, or the dots will no
// longer match the throw.
std::vector<Vec2> BasketBall::Trajectory(float angle, float force) const {
    // From where the wind-up will launch it, at the launch's speed: spreading the wind-up over the flight instead
    // would put the dots most of a hoop's width away from where the ball comes down.
    const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * (_forceMultiplier * force / _body->Mass());
    return FlightPoints(Vec2(GetObject().Position()) + kWindUp, velocity, physics::kGravity * _body->GravityScale(),
                        _trajectoryTime, _maxTrajectoryPoints);
}

void BasketBall::DrawTrajectory(float angle, float force) { _lineRenderer->Show(Trajectory(angle, force)); }

Routine BasketBall::ThrowBall() {
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::EFFORT,
                                VoiceExpressionManager::CharacterID::HOPSY);
    const Vec2 direction(std::cos(_aim.angle), std::sin(_aim.angle));
    _basketView->ThrowBall();
    _lineRenderer->Hide();
    tween::Move(*this, GetObject(), Vec2(GetObject().Position()) + kWindUp, kWindUpSeconds);
    co_await Seconds(kLaunchSeconds);
    // The type changes first, since a kinematic body doesn't answer to an impulse.
    _body->SetType(BodyType::Dynamic);
    _body->AddImpulse(direction * _aim.force * _forceMultiplier);
    AudioManager::Get()->PlaySound(_SFXBasketBallThrow);
}

void BasketBall::OnTriggerBegin(Collider& /*other*/) {
    // Once the throw is decided, meeting the trigger again must not add another basket.
    if (_basketControl->GameFinished()) return;
    Score();
}

void BasketBall::Score() {
    // Set before the report, because ThrowRoutine reads it to choose between cheering and losing.
    // The count may rise after the report: the model checks it only when the 1.5 second pause is
    // over.
    _scored = true;
    _basketControl->OnBallCollision(true);
    _basketView->SetAudienceReaction("Common/win", /*loop=*/false);
    _basketView->SetHopsyAnimation("Lateral/win", /*loop=*/false);
    _basketModel->SetBallsScored(_basketModel->BallsScored() + 1);
    _basketView->ShowProgress(_basketModel->BallsScored(), _basketModel->Attempts());
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(GetObject().Position()));
    AudioManager::Get()->PlaySound(_SFXBasketNet);
}

void BasketBall::OnContactBegin(const Contact& contact) {
    const std::string& name = contact.other.GetObject().Name();
    // Objects are told apart by exact name, capitals included. The floor sounds on each bounce,
    // even after a basket, when its report is ignored. The board only sounds and decides nothing.
    if (name == "Floor") {
        _basketControl->OnBallCollision(false);
        AudioManager::Get()->PlaySound(_SFXBasketBounce);
    } else if (name == "board") {
        AudioManager::Get()->PlaySound(_SFXBasketBoard);
    }
}

}  // namespace mimsy
