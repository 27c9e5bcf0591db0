/*
 * Keeps a pool of targets and two balls, and runs the game from the first target to its end.
 * SpawnRoutine places a target every `_spawnTime` seconds; a press comes back through
 * ClickGoalPoint and an expired target through GoalPointTimeout, and either can start a routine
 * that sends a ball and counts. CheckBallHeight leaves the side and band in `_side` and `_number`,
 * which SpawnBall then reads for a return. Whichever count reaches its limit first gets true from
 * Decide, and only that routine goes on to End after its closing scene.
 */
#include "minigames/tennis/WackamoleControl.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/tennis/GoalPoint.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(WackamoleControl);

namespace {

constexpr float kBracketSeconds = 0.35f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kSwingDelay = 0.3f;
constexpr float kReturnAfter = 0.4f;
constexpr float kBackAfter = 0.5f;
constexpr float kIdleAfter = 0.2f;
constexpr float kShrinkSeconds = 0.45f;
constexpr float kMissShrinkSeconds = 0.4f;
constexpr float kDecidedAfter = 0.1f;
constexpr float kClearAfter = 0.4f;
constexpr float kWinAfter = 1.5f;
constexpr float kMissSettles = 0.6f;
constexpr float kLoseVoiceAfter = 0.2f;
constexpr float kLoseStepAfter = 1;
constexpr float kLoseEndAfter = 2;
/// Every ball comes from this far away from where it flies to.
constexpr float kBallRun = 10;
constexpr float kBallGrowth = 1.7f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kReturnScale = 1.2f;
constexpr float kMissSeconds = 0.75f;
constexpr float kMissScale = 0.4f;
constexpr float kBoingAfter = 0.1f;
constexpr float kBallDrop = 8;
constexpr float kDropSeconds = 1;
constexpr float kReactAfter = 0.5f;
constexpr float kBallRests = 1;
constexpr int kBallCount = 2;

/// Where Pupcake goes for a target of each band, and what Pupcake plays there.
struct Reach {
    const char* move;
    const char* hit;
    Vec2 offset;
};

/// By band, then side: left, right.
constexpr Reach kReaches[3][2] = {
    {{"Tennis/jump_Left", "Tennis/hitball_UpLeft", {-1, -1.5f}},
     {"Tennis/jump_Right", "Tennis/hitball_UpRight", {1, -1.5f}}},
    {{"Tennis/side_Left", "Tennis/hitball_SideLeft", {-2, -0.7f}},
     {"Tennis/side_Right", "Tennis/hitball_SideRight", {2, -0.7f}}},
    {{"Tennis/slide_Left", "Tennis/hitball_DownLeft", {-1.75f, -0.2f}},
     {"Tennis/slide_Right", "Tennis/hitball_DownRight", {1.75f, -0.2f}}},
};

bool Within(float degrees, Vec2 upperLower) { return degrees >= upperLower.y && degrees <= upperLower.x; }

}  // namespace

void WackamoleControl::Describe(Schema<WackamoleControl>& schema) {
    // StartGame is overloaded, because the class also brings in GameControlBase's; the cast picks
    // the one without arguments.
    schema.Extends<GameControl>()
        .Shown("_currentIteration", &WackamoleControl::_currentIteration)
        .Field("_iterations", &WackamoleControl::_iterations)
        .Field("_goalTime", &WackamoleControl::_goalTime)
        .Required("_goalPointTemplate", &WackamoleControl::_goalPointTemplate)
        .Required("_ballTemplate", &WackamoleControl::_ballTemplate)
        .Field("_spawnTime", &WackamoleControl::_spawnTime)
        .Field("_angle", &WackamoleControl::_angle)
        .Field("_blockAngles", &WackamoleControl::_blockAngles)
        .Required("_bracket", &WackamoleControl::_bracket)
        .Required("_goalArea", &WackamoleControl::_goalArea)
        .Required("_characterSelected", &WackamoleControl::_characterSelected)
        .Required("_fatalGoalPointer", &WackamoleControl::_fatalGoalPointer)
        .Field("_maxfails", &WackamoleControl::_maxfails)
        .Field("_maxPool", &WackamoleControl::_maxPool)
        .Field("_leftSide", &WackamoleControl::_leftSide)
        .Field("_rightSide", &WackamoleControl::_rightSide)
        .Required("_progressBar", &WackamoleControl::_progressBar)
        .Shown("_fails", &WackamoleControl::_fails)
        .Field("_throw", &WackamoleControl::_throw)
        .Field("_goalP", &WackamoleControl::_goalP)
        .Field("_boing", &WackamoleControl::_boing)
        .Field("_tictac", &WackamoleControl::_tictac)
        .Field("_yMiddleUp", &WackamoleControl::_yMiddleUp)
        .Field("_yMiddleBottom", &WackamoleControl::_yMiddleBottom)
        .Shown("GameFinished", &WackamoleControl::_gameFinished)
        .Operation("StartGame", static_cast<void (WackamoleControl::*)()>(&WackamoleControl::StartGame));
}

void WackamoleControl::OnValidate() {
    GameControlBase::OnValidate();
    // SpawnBall indexes these lists with `_number - 1`, so 0 to 2, without a check of its own.
    if (_leftSide.size() != 3 || _rightSide.size() != 3) {
        throw std::invalid_argument("_leftSide and _rightSide need three places each: high, middle and low");
    }
    if (_angle.y > _angle.x) throw std::invalid_argument("_angle needs its upper bound in x");
    // A draw that can only fall in the blocked range would never end.
    if (_blockAngles.y <= _angle.y && _blockAngles.x >= _angle.x) {
        throw std::invalid_argument("_blockAngles cover all of _angle: no target could be shown");
    }
}

void WackamoleControl::OnCreate() {
    _radius = _goalArea->Bounds().Width() / 2;
    _characterSelected->Play(0, "Tennis/idle");
    // Remembered before any move, because each return sends Pupcake back here.
    _initCharacterPos = Vec2(Character()->Position());

    const Placement here{.parent = Ref<Object>(&GetObject()), .position = GetObject().Position()};
    for (int index = 0; index < kBallCount; ++index) {
        const Ref<Object> ball = Instantiate(_ballTemplate, here);
        ball->SetActive(false);
        _balls.push_back(ball);
    }
    _enabledHand = true;
    for (int index = 0; index < _maxPool; ++index) {
        const Ref<GoalPoint> point = Instantiate(_goalPointTemplate, here);
        point->GetObject().SetActive(false);
        _poolGoalPoints.push_back(point);
    }

    // One source ticks for whichever target is about to be missed. With the sound off there is none.
    _tictacSource = AudioManager::Get()->PlaySoundAndGetSource(_tictac, /*fadeIn=*/false, /*loop=*/false);
    if (_tictacSource) {
        _tictacSource->GetObject().SetParent(Ref<Object>(&GetObject()));
        // The source is kept silent and looping from here on; PlayTicking and StopTicking are what
        // drive it during play.
        _tictacSource->Stop();
        _tictacSource->SetLoops(true);
        _tictacSource->SetPlaysOnEnable(false);
    }
}

Ref<Object> WackamoleControl::Character() const { return Ref<Object>(&_characterSelected->AsComponent().GetObject()); }

Vec2 WackamoleControl::Centre() const { return _goalArea->Bounds().Center(); }

void WackamoleControl::StartGame() {
    _bar = StepBar::Emptied(_progressBar);
    _spawnRoutine = StartRoutine(SpawnRoutine());
    tween::Tint(*this, *_bracket, Color(1, 1, 1, 1), kBracketSeconds);
}

Routine WackamoleControl::SpawnRoutine() {
    co_await NextFrame();
    // Targets overlap at the default times: one lives about 0.35 + 1 + 1.2 = 2.55 seconds unless
    // it is tapped, and the next comes after 2.
    while (!_gameFinished) {
        SpawnGoalPoint();
        co_await Seconds(_spawnTime);
    }
}

void WackamoleControl::SpawnGoalPoint() {
    // Drawn again while it falls in the blocked range: with `_angle` (180, 0) and `_blockAngles`
    // (120, 60), a draw of 90 is thrown away and one of 30 stays. OnValidate refuses settings that
    // would leave no angle.
    float degrees = Random::Range(_angle.y, _angle.x);
    while (Within(degrees, _blockAngles)) degrees = Random::Range(_angle.y, _angle.x);

    const Ref<GoalPoint> point = GetNextPoint();
    const float radians = glm::radians(degrees);
    // Angles run anticlockwise from the right: 0 degrees lies right of the centre, and 90 straight
    // above it.
    const Vec2 position = Centre() + _radius * Vec2(std::cos(radians), std::sin(radians));
    point->GetObject().SetPosition(Vec3(position, 0));
    point->GetObject().SetActive(true);
    point->Setup(_goalTime, Ref<WackamoleControl>(this));
    AudioManager::Get()->PlaySound(_goalP);
    if (_enabledHand) Hand().PointAt(position);
}

Ref<GoalPoint> WackamoleControl::GetNextPoint() {
    // Steps first, so a pool of 7 hands out 1, 2 and on to 6, then 0. A target comes round again
    // whether or not its last life is over, which Setup allows for.
    _indexPool = (_indexPool + 1) % static_cast<int>(_poolGoalPoints.size());
    return _poolGoalPoints[_indexPool];
}

void WackamoleControl::ClickGoalPoint(Ref<GoalPoint> goalPoint) {
    // The hand is a hint for the first tap only: once it is dismissed, `_enabledHand` keeps
    // SpawnGoalPoint from showing it again.
    if (Hand().IsShown()) {
        _enabledHand = false;
        Hand().Dismiss();
    }
    // A target whose miss is being played can no longer be returned.
    if (!goalPoint->Shot()) StartRoutine(ClickGoalAnimation(goalPoint));
}

void WackamoleControl::GoalPointTimeout(Ref<GoalPoint> goalPoint) { StartRoutine(GoalPointTimeoutRoutine(goalPoint)); }

void WackamoleControl::PlayTicking() {
    if (_tictacSource && !_gameFinished) _tictacSource->Play();
}

void WackamoleControl::StopTicking() {
    if (_tictacSource) _tictacSource->Stop();
}

// Timed against the two routines it starts. Counted from the frame after the tap, Pupcake swings
// at 0.3 seconds, and the ball leaves at 0.4 and arrives at 0.9, just as Pupcake heads back and a
// win is decided. The return is counted at launch, so the bar moves before the ball lands.
Routine WackamoleControl::ClickGoalAnimation(Ref<GoalPoint> goalPoint) {
    _enabledHand = false;
    goalPoint->Touched();
    co_await NextFrame();

    // Has to come before SpawnBall, which reads the side and band set here.
    StartRoutine(CheckBallHeight(goalPoint));
    co_await Seconds(kReturnAfter);
    const Vec2 target(goalPoint->GetObject().Position());
    StartRoutine(SpawnBall(target, _indexBallList, /*goalkeeper=*/true));
    ++_currentIteration;
    _bar.Show(_currentIteration, _iterations);

    co_await Seconds(kBackAfter);
    tween::Move(*this, *Character(), _initCharacterPos, kMoveSeconds);
    // The ball in flight is not affected, since SpawnBall took its index by value; the next flight
    // uses the other of the two.
    _indexBallList = (_indexBallList + 1) % kBallCount;
    // Only the fifth return wins, and only while the game is open: a last miss may have decided it meanwhile.
    const bool won = _currentIteration >= _iterations && Decide();
    if (won) {
        FXManager::Get()->ExtendedGameGoodStepFX({}, 1, /*playNarration=*/true, /*playCharacterSFX=*/true);
        Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::PUPCAKE);
    }

    co_await Seconds(kIdleAfter);
    _characterSelected->Queue(0, "Tennis/idle", /*loop=*/true);
    tween::Scale(*this, goalPoint->GetObject(), 0, kShrinkSeconds).Ease(Ease::InSine);
    co_await Seconds(kDecidedAfter);
    if (!won) co_return;

    HideTargets();
    co_await Seconds(kClearAfter + kWinAfter);
    // The model asks back through GameFinished, which Decide has already set, so this holds as
    // long as the model found its controller.
    if (Model().CheckWinCondition()) End(true);
}

Routine WackamoleControl::CheckBallHeight(Ref<GoalPoint> goalPoint) {
    const Vec2 target(goalPoint->GetObject().Position());
    // The side is opposite to the target's: with the default bands, a target at (-3, 2) gives
    // "right" and band 1. That picks kReaches[0][1], the jump to the right with offset (1, -1.5),
    // so Pupcake moves to (-2, 0.5).
    _side = target.x < 0 ? "right" : "left";
    _number = target.y >= _yMiddleBottom && target.y <= _yMiddleUp ? 2 : target.y > _yMiddleUp ? 1 : 3;
    const Reach& reach = kReaches[_number - 1][_side == "left" ? 0 : 1];

    tween::Move(*this, *Character(), target + reach.offset, kMoveSeconds);
    _characterSelected->Play(0, reach.move);
    co_await Seconds(kSwingDelay);
    Voice::Say(Voice::ExpressionType::EFFORT, Voice::CharacterID::PUPCAKE);
    _characterSelected->Play(0, reach.hit);
}

Routine WackamoleControl::GoalPointTimeoutRoutine(Ref<GoalPoint> goalPoint) {
    // Targets still run between the decision and HideTargets; a timeout then neither counts nor
    // sends a ball.
    if (_gameFinished) co_return;
    // Set first, so that a press during the miss cannot turn it into a return.
    goalPoint->SetShot(true);
    StopTicking();
    const Vec2 target(goalPoint->GetObject().Position());
    // Started before Decide, because SpawnBall gives up once `_gameFinished` is set and the last
    // miss would show no ball.
    StartRoutine(SpawnBall(target, _indexBallList, /*goalkeeper=*/false));
    ++_fails;
    const bool lost = _fails >= _maxfails && Decide();
    tween::Scale(*this, goalPoint->GetObject(), 0, kMissShrinkSeconds).Ease(Ease::InSine);

    co_await Seconds(kMissSettles);
    if (!lost) {
        goalPoint->SetShot(false);
        co_return;
    }
    HideTargets();
    co_await Seconds(kLoseVoiceAfter);
    Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::PUPCAKE);
    _characterSelected->Play(0, "Tennis/lose", /*loop=*/true);
    co_await Seconds(kLoseStepAfter);
    FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
    co_await Seconds(kLoseEndAfter);
    End(false);
    goalPoint->SetShot(false);
}

Routine WackamoleControl::SpawnBall(Vec2 goalPos, int index, bool goalkeeper) {
    if (_gameFinished) co_return;
    // A return aims at the place for the last tapped target's side and band; a miss flies to the
    // one fatal point.
    const Vec2 target = goalkeeper ? Vec2((_side == "left" ? _leftSide : _rightSide)[_number - 1]->Position())
                                   : Vec2(_fatalGoalPointer->Position());
    const Vec2 towards = goalPos - target;
    // The ball starts 10 units out on the line through the target, so a target nearer than that is
    // passed on the way: flying to (4, 0) by way of (1, 4), it starts at (-2, 8). If both points
    // are equal there is no direction to normalize, and it starts where it lands.
    const Vec2 start = glm::length(towards) > 0 ? target + kBallRun * glm::normalize(towards) : target;

    const Ref<Object> ball = _balls[index];
    // From its own size every time: grown from where the last flight left it, a ball would shrink away after a miss.
    ball->SetLocalScale(_ballTemplate->LocalScale() * kBallGrowth);
    ball->SetPosition(Vec3(start, 0));
    ball->SetActive(true);
    AudioManager::Get()->PlaySound(_throw);
    const float seconds = goalkeeper ? kReturnSeconds : kMissSeconds;
    tween::Scale(*this, *ball, goalkeeper ? kReturnScale : kMissScale, seconds).Ease(Ease::Linear);
    // Awaiting the move holds back the reactions below until the ball has arrived, after 0.5
    // seconds for a return and 0.75 for a miss.
    co_await tween::Move(*this, *ball, target, seconds).Ease(Ease::Linear);

    if (goalkeeper) {
        co_await Seconds(kBoingAfter);
        AudioManager::Get()->PlaySound(_boing);
        _view->InstantiateRaquetParticles(goalPos);
        _view->SetCurrentAnimation("Lateral/win", /*loop=*/false);
        co_await NextFrame();
        tween::MoveY(*this, *ball, -kBallDrop, kDropSeconds).Relative().Ease(Ease::OutQuad);
        co_await Seconds(kDropSeconds);
    } else {
        co_await Seconds(kReactAfter);
        _view->SetCurrentAnimation("Lateral/lose", /*loop=*/false);
        FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
        co_await Seconds(kReactAfter);
        Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::CUSTARDO);
        _characterSelected->Play(0, "Tennis/lose");
        co_await Seconds(kBallRests);
    }

    ball->SetActive(false);
    _view->SetCurrentAnimation("Lateral/sit_idle", /*loop=*/true);
    _characterSelected->Play(0, "Tennis/idle");
}

bool WackamoleControl::Decide() {
    // The exchange lets a single caller through, so a win and a loss cannot both play their
    // endings.
    if (std::exchange(_gameFinished, true)) return false;
    _spawnRoutine.Stop();
    // A target may have begun to tick meanwhile; nothing more is to be missed.
    StopTicking();
    return true;
}

void WackamoleControl::HideTargets() {
    if (Hand().IsShown()) Hand().Dismiss();
    for (const Ref<GoalPoint>& point : _poolGoalPoints) point->GetObject().SetActive(false);
}

void WackamoleControl::End(bool win) {
    // `_ended` is kept apart because `_gameFinished` is already true when the routines get here,
    // seconds after Decide.
    if (std::exchange(_ended, true)) return;
    _gameFinished = true;
    // Set before EndMinigame, since the model's result depends on IsLost.
    _lost = !win;
    EndMinigame();
}

}  // namespace mimsy
