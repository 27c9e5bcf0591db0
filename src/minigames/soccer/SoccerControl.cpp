/*
 * Runs the shoot-out one kick at a time. StartGame() leads through DelayedStart() to
 * OnNextRound(), which sets up the ball, arrow and keeper; once the ball has grown, a press seen
 * in OnGameUpdate() calls KickBall(). The ball's trigger events come back to four handlers, and
 * the first to run marks the kick and starts DelayedNextRound(), which leads to the next kick or
 * the end. Two flags hold this together: _inPauseBetweenRounds shuts out presses, and
 * _ballReachedTarget shuts out further hits.
 */
#include "minigames/soccer/SoccerControl.h"

#include "app/audio/AudioManager.h"
#include "app/effects/FXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/kit/Audience.h"
#include "minigames/soccer/ArrowController.h"
#include "minigames/soccer/GoalkeeperController.h"
#include "minigames/soccer/ScoreboardController.h"
#include "minigames/soccer/SoccerBall.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SoccerControl);

namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kBallGrowSeconds = 0.5f;
// Has to outlast the moves that follow a hit, as OnNextRound() puts the ball back without stopping
// them: the drop takes 0.15 + 1 = 1.15 seconds and a deflection 0.75.
constexpr float kDecidedSeconds = 1.75f;
/// Two half turns for each quarter of the flight.
constexpr float kFlightSpin = 4 * 180;
constexpr float kFarScale = 0.5f;
/// In the sorting orders of the pitch: the ball flies over the keeper and lies behind it in the net, under the post.
constexpr int kBallFlyingOrder = 6, kBallInNetOrder = 4, kPostOrder = 0, kPostOverBallOrder = 10;
/// Where the ball comes to rest in the net: just over the line when the keeper nearly had it, nearer in a corner.
constexpr float kRestByKeeper = 0.15f, kRestInCorner = 1, kRestInNet = 1.25f;
constexpr float kDropDelay = 0.15f, kDropSeconds = 1;
/// A ball that the keeper or the post turns away leaves the goal to its own side.
constexpr Vec2 kDeflectedTo{6, -1};
constexpr float kDeflectSeconds = 0.75f, kDeflectedScale = 0.8f;
constexpr float kNetSwell = 0.1f, kNetSwellSeconds = 0.125f;
/// The kick's whoosh fades as the ball flies away, and ends quickly once the ball is stopped.
constexpr float kFarVolume = 0.3f, kSilenceSeconds = 0.08f;

constexpr auto kCheer = "Common/sit_win", kSorry = "Common/sit_lose", kWatch = "Common/sit_idle";

}  // namespace

void SoccerControl::Describe(Schema<SoccerControl>& schema) {
    // The two particle effects are plain fields and are tested before they play, while the
    // Required references are used without a test. Some names, such as "mainBall", differ from
    // their members, and content has to use the name given here.
    schema.Extends<GameControl>()
        .Required("_bigPlayOverlay", &SoccerControl::_bigPlayOverlay)
        .Required("_scoreBoardController", &SoccerControl::_scoreBoardController)
        .Required("_arrowController", &SoccerControl::_arrowController)
        .Required("_goalkeeperController", &SoccerControl::_goalkeeperController)
        .Required("_goal", &SoccerControl::_goal)
        .Required("_goalSkeleton", &SoccerControl::_goalSkeleton)
        .Required("mainBall", &SoccerControl::_mainBall)
        .Field("onKickParticles", &SoccerControl::_onKickParticles)
        .Field("onGoalParticles", &SoccerControl::_onGoalParticles)
        .Required("_SFXKickBall", &SoccerControl::_SFXKickBall)
        .Required("_SFXBallRespawn", &SoccerControl::_SFXBallRespawn)
        .Required("_SFXBallBounce", &SoccerControl::_SFXBallBounce)
        .Required("_SFXWhistle", &SoccerControl::_SFXWhistle)
        .Field("_distanceToGoal", &SoccerControl::_distanceToGoal)
        .Field("_ballTimeToReachGoal", &SoccerControl::_ballTimeToReachGoal)
        .Field("_timeBeforeStart", &SoccerControl::_timeBeforeStart)
        .Field("_sideCharacters", &SoccerControl::_sideCharacters)
        .Required("_soccerBall", &SoccerControl::_soccerBall)
        .Required("_goalPost", &SoccerControl::_goalPost)
        .Shown("_inPauseBetweenRounds", &SoccerControl::_inPauseBetweenRounds)
        .Shown("_ballReachedTarget", &SoccerControl::_ballReachedTarget)
        .Shown("_currentRound", &SoccerControl::_currentRound)
        .Shown("_gameFinished", &SoccerControl::_gameFinished);
    // The lambda picks the StartGame() without arguments, as the using-declaration brings the
    // base's StartGame into the class under the same name.
    schema.Operation("StartGame", +[](SoccerControl& control) { control.StartGame(); });
}

// Each limit belongs to the part on its right: -1.5 gives "goal_2", 0 gives "goal_3" and 1.5 gives
// "goal_4".
const char* SoccerControl::NetAnimationAt(float x) {
    if (x < -1.5f) return "goal_1";
    if (x < 0) return "goal_2";
    if (x < 1.5f) return "goal_3";
    return "goal_4";
}

Object& SoccerControl::Ball() const { return _mainBall->GetObject(); }

void SoccerControl::OnGameInitialized() {
    _scoreBoardController->MakeMarkersGrid(_model.GoalsToComplete());
    // Read before any kick moves the ball, because each round starts from here.
    _initialBallPosition = Vec2(Ball().LocalPosition());
    _soccerBall->OnGoalHit.Subscribe(*this, &SoccerControl::OnGoalHit);
    _soccerBall->OnGoalKeeperHit.Subscribe(*this, &SoccerControl::OnGoalKeeperHit);
    _soccerBall->OnGoalPostHit.Subscribe(*this, &SoccerControl::OnGoalPostHit);
    _soccerBall->OnOutsideAreaHit.Subscribe(*this, &SoccerControl::OnOutsideAreaHit);
    // The ball and the arrow come on with the first kick.
    Ball().SetActive(false);
    _arrowController->GetObject().SetActive(false);
    _bigPlayOverlay->Show();
}

void SoccerControl::StartGame() {
    _bigPlayOverlay->Hide();
    StartRoutine(DelayedStart());
}

// By default the first kick is set up 0.5 + 4 = 4.5 seconds after the button is pressed.
Routine SoccerControl::DelayedStart() {
    co_await Seconds(kOpeningSeconds);
    co_await Seconds(_timeBeforeStart);
    OnNextRound();
    if (_currentRound == 0) Hand().PointAt(_initialBallPosition);
}

void SoccerControl::OnNextRound() {
    _arrowController->GetObject().SetActive(true);
    _arrowController->EnableArrowRotation(true);
    _goalkeeperController->SetMovement(true);
    Object& ball = Ball();
    ball.SetActive(true);
    ball.SetLocalPosition(_initialBallPosition);
    ball.SetLocalScale(0);
    _mainBall->SetOrder(kBallFlyingOrder);
    // Presses count only once the growth is complete, so a kick always starts from full scale.
    _ballScale = tween::Scale(*this, ball, 1, kBallGrowSeconds).Ease(Ease::OutBack).OnComplete([this] {
        _inPauseBetweenRounds = false;
    });
    AudioManager::Get()->PlaySound(_SFXBallRespawn);
    AudioManager::Get()->PlaySound(_SFXWhistle);
    // Stays set until now, so that nothing the ball touches while it drops or bounces away decides
    // the last kick again.
    _ballReachedTarget = false;
    // A goal leaves the post at order 10 and the ball at 4, so both orders are put back for each
    // kick.
    _goalPost->SetOrder(kPostOrder);
}

void SoccerControl::OnGameUpdate() {
    if (IsWaitingForKick() && Input::PointerPressed()) KickBall();
}

// Makes no check of its own: the caller has to ask IsWaitingForKick() first, as OnGameUpdate()
// does.
void SoccerControl::KickBall() {
    Hand().Dismiss();
    Object& ball = Ball();
    ball.SetLocalAngle(0);
    const Vec2 direction = _arrowController->StopAndGetDirection();
    _arrowController->GetObject().SetActive(false);

    // The ball's parent stands at the origin, unturned and unscaled, so a way in the world is a way in it too.
    const Vec2 target = Vec2(ball.LocalPosition()) + direction * _distanceToGoal;
    // With the default distance of 3, a direction of (0.6, 0.8) puts the target (1.8, 2.4) away
    // from the spot. The three tweens share one duration: halfway, at 0.625 seconds by default,
    // the ball is at scale 0.75 and has turned 360 degrees.
    _ballMovement = tween::MoveLocal(*this, ball, target, _ballTimeToReachGoal).Ease(Ease::Linear);
    _ballScale = tween::Scale(*this, ball, kFarScale, _ballTimeToReachGoal).Ease(Ease::Linear);
    _ballSpin = tween::Spin(*this, ball, kFlightSpin, _ballTimeToReachGoal).Ease(Ease::Linear);

    // Shuts out presses during the flight and the wait after it, until the next ball has grown.
    _inPauseBetweenRounds = true;
    if (_onKickParticles) _onKickParticles->Play();
    _kickSound = AudioManager::Get()->PlaySoundAndGetSource(_SFXKickBall);
    // With the sound off there is no source.
    if (_kickSound) tween::Volume(*this, *_kickSound, kFarVolume, _ballTimeToReachGoal).Ease(Ease::InSine);
}

void SoccerControl::OnGoalHit() {
    if (_ballReachedTarget) return;
    _model.ScoreGoal();
    Object& ball = Ball();
    const float x = ball.LocalPosition().x;
    // The limits are uneven: a hit at x = -2 is in a corner, one at x = 2 is not. Only a corner
    // stops the flight and its sound.
    const bool corner = x < kLeftCorner || x > kRightCorner;
    if (corner) {
        _ballMovement.Kill();
        SilenceKick();
    }

    _goalPost->SetOrder(kPostOverBallOrder);
    // Comes before OnGoalKeeperFails(), since it stops the keeper's walk and the reaction has to
    // follow that.
    BallReachTarget(corner, /*isSave=*/false);

    const Ref<FXManager> fx = FXManager::Get();
    fx->ExtendedGameGoodStepFX(Vec2(ball.Position()));
    _scoreBoardController->SetMarkerResult(/*win=*/true, _currentRound);
    _mainBall->SetOrder(kBallInNetOrder);

    _goalSkeleton->Play(0, NetAnimationAt(x));
    // Both steps are relative, 0.1 up and 0.1 down, so the net ends at the scale it had and
    // repeated goals don't stretch it.
    tween::Sequence(*this)
        .Then(tween::ScaleY(*this, *_goal, kNetSwell, kNetSwellSeconds).Relative().Ease(Ease::OutSine))
        .Then(tween::ScaleY(*this, *_goal, -kNetSwell, kNetSwellSeconds).Relative().Ease(Ease::InSine));

    if (_onGoalParticles) _onGoalParticles->Play();
    fx->ExtendedGameGoodStepFX(Vec2(ball.Position()));
    _goalkeeperController->OnGoalKeeperFails();
    Audience(_sideCharacters).React(kCheer, kWatch);
}

void SoccerControl::OnGoalKeeperHit() {
    if (_ballReachedTarget) return;
    // The flight has to end before Deflect() starts its own move, or two tweens would drive the
    // same position.
    _ballMovement.Kill();
    SilenceKick();
    BallReachTarget(/*isOnGoalCorners=*/false, /*isSave=*/true);
    OnWrongHit();
    Deflect(kDeflectSeconds);
    _goalkeeperController->OnGoalKeeperStopsBall();
    Audience(_sideCharacters).React(kSorry, kWatch);
}

void SoccerControl::OnGoalPostHit() {
    if (_ballReachedTarget) return;
    StopBall();
    SilenceKick();
    // Sets the flag, stops the keeper and starts the wait here instead of through
    // BallReachTarget(), which would also drop the ball into the net.
    _ballReachedTarget = true;
    _goalkeeperController->SetMovement(false);
    AudioManager::Get()->PlaySound(_SFXBallBounce);
    // Off the post the ball keeps shrinking for as long as its flight would have lasted.
    Deflect(_ballTimeToReachGoal);
    OnWrongHit();
    Audience(_sideCharacters).React(kSorry, kWatch);
    StartRoutine(DelayedNextRound());
}

// A miss leaves the flight and its sound running, so the ball travels on to its target.
void SoccerControl::OnOutsideAreaHit() {
    if (_ballReachedTarget) return;
    _ballReachedTarget = true;
    _goalkeeperController->SetMovement(false);
    OnWrongHit();
    StartRoutine(DelayedNextRound());
}

void SoccerControl::BallReachTarget(bool isOnGoalCorners, bool isSave) {
    _ballReachedTarget = true;
    _goalkeeperController->SetMovement(false);
    if (!isSave) {
        // The keeper's reach is tested first, so a corner goal within it rests at 0.15 and not at
        // 1. A save has no drop, as Deflect() moves the ball instead.
        const float rest = _goalkeeperController->IsTouchingBall() ? kRestByKeeper
                           : isOnGoalCorners                       ? kRestInCorner
                                                                   : kRestInNet;
        tween::MoveLocalY(*this, Ball(), rest, kDropSeconds).Delay(kDropDelay).Ease(Ease::OutBounce);
    }
    StartRoutine(DelayedNextRound());
}

void SoccerControl::OnWrongHit() {
    // _currentRound still names this kick, because NextRound() raises it only after the wait.
    _scoreBoardController->SetMarkerResult(/*win=*/false, _currentRound);
    FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
}

void SoccerControl::StopBall() {
    _ballMovement.Kill();
    _ballScale.Kill();
}

void SoccerControl::Deflect(float scaleSeconds) {
    Object& ball = Ball();
    // A ball saved at x = -0.4 makes for (-6, -1) and one at 0.4 for (6, -1); exactly 0 counts as
    // left.
    const float side = ball.Position().x > 0 ? 1.0f : -1.0f;
    // Ends the flight's shrinking, which would otherwise work against the new scale.
    _ballScale.Kill();
    _ballScale = tween::Scale(*this, ball, kDeflectedScale, scaleSeconds).Ease(Ease::OutSine);
    tween::MoveLocal(*this, ball, Vec2(side * kDeflectedTo.x, kDeflectedTo.y), kDeflectSeconds).Ease(Ease::OutSine);
}

// The exchange empties _kickSound as the source is handed over, so no later call fades the same
// source again.
void SoccerControl::SilenceKick() { AudioManager::Get()->FadeOut(std::exchange(_kickSound, {}), kSilenceSeconds); }

Routine SoccerControl::DelayedNextRound() {
    co_await Seconds(kDecidedSeconds);
    NextRound();
}

void SoccerControl::NextRound() {
    // Rounds count from 0: of 8 kicks the last is round 7, and 7 + 1 == 8 ends the game with
    // _currentRound still at 7.
    if (_currentRound + 1 == _model.GoalsToComplete()) {
        _gameFinished = true;
        EndMinigame();
        return;
    }
    ++_currentRound;
    OnNextRound();
}

}  // namespace mimsy
