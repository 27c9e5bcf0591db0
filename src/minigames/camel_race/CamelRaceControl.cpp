/*
 * Runs the race: it turns touches into thrown balls, lets one timer refill the balls and another
 * move the rival, and passes points from the model to the view. OnGameInitialized prepares
 * everything, but nothing moves until OnEndCountDown sets _startGame and starts the timers.
 * OnGameUpdate watches for the goal, and from then on _gameFinished blocks throws and scores while
 * the ending plays.
 */
#include "minigames/camel_race/CamelRaceControl.h"

#include "engine/input/Input.h"
#include "minigames/camel_race/BallLauncher_Control.h"
#include "minigames/camel_race/Bumper_Control.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CamelRaceControl);

namespace {

constexpr BallLauncher_Model kLauncher{.minAngle = -45, .maxAngle = 45, .rotationSpeed = 25, .launchForce = 10};
constexpr float kBallsRollOnSeconds = 2;

bool AnyTouchBegan() {
    // Only the frame in which a touch begins counts, so a held finger throws once, and two touches
    // that begin in the same frame throw one ball.
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

void CamelRaceControl::Describe(Schema<CamelRaceControl>& schema) {
    schema.Extends<GameControl>()
        .Required("ballLauncherControl", &CamelRaceControl::_ballLauncherControl)
        .Shown("startGame", &CamelRaceControl::_startGame)
        .Shown("_gameFinished", &CamelRaceControl::_gameFinished);
    schema.Operation("OnEndCountDown", &CamelRaceControl::OnEndCountDown);
}

void CamelRaceControl::OnGameInitialized() {
    // Before the board is built: its pieces look for a listener.
    ScoreHole_Control::OnScoreAction.Subscribe(*this, &CamelRaceControl::OnScoreBall);
    Bumper_Control::onBounceAction.Subscribe(*this, &CamelRaceControl::OnBounceBall);

    // Both timers are only created here. They start after the countdown, so the rival gains
    // nothing while the child waits.
    _reloadBallTimer = &AddTimer(_model.ReloadRate(), [this] { ReloadBall(); }, /*loop=*/true);
    _rivalScoreTimer = &AddTimer(_model.RivalScoreRate(), [this] { RivalScore(); }, /*loop=*/true);
    _view->SpawnAndConfigureScene();
    _ballLauncherControl->Initialize(kLauncher);
}

void CamelRaceControl::OnEndCountDown() {
    _startGame = true;
    _view->MoveElements();
    _reloadBallTimer->Start();
    _rivalScoreTimer->Start();
    Hand().PointAt({0, 0});
}

void CamelRaceControl::OnGameEnd() {
    // The balls already on the board keep rolling for a moment before they are stopped.
    After(*this, Seconds(kBallsRollOnSeconds), [this] { _ballLauncherControl->StopBalls(); });
}

void CamelRaceControl::OnGameUpdate() {
    if (_startGame && !_gameFinished && AnyTouchBegan()) {
        if (_model.BallsAvailable() > 0) {
            ThrowBall();
        } else {
            _ballLauncherControl->ShowEmpty();
        }
    }
    if (!_gameFinished && _model.CheckWinCondition()) {
        // Set before the routine starts, as the goal stays reached in later frames and the ending
        // would otherwise start again in each of them.
        _gameFinished = true;
        StartRoutine(EndMiniGameRoutine());
    }
}

void CamelRaceControl::OnScoreBall(ScoreHole_Control& hole) {
    // A ball can still sink after the finish. Its points must not change the result that is being
    // shown.
    if (_gameFinished) return;
    const auto [score, total] = _model.OnScoreBall(hole.ScoreType());
    _view->OnScoreBall(score, total, hole.GetObject().Position());
    _view->UpdatePlayerPosition(_model.PlayerProgress());
}

void CamelRaceControl::ThrowBall() {
    Hand().Dismiss();
    _model.ThrowBall();
    _maxBalls = false;
    _ballLauncherControl->ThrowBall();
}

void CamelRaceControl::ReloadBall() {
    _model.ReloadBall();
    // The model caps its own count, but the launcher must not be given a ball beyond a full row.
    // With 10 balls, a throw leaves 9 and clears the flag; the next tick restores 10, refills the
    // row and sets the flag, and later ticks stop here.
    if (_maxBalls) return;
    _ballLauncherControl->ReloadBall();
    _maxBalls = _model.BallsAvailable() == _model.MaxBalls();
}

void CamelRaceControl::RivalScore() {
    if (_gameFinished) return;
    _model.RivalScore();
    _view->UpdateRivalPosition(_model.RivalProgress());
}

Routine CamelRaceControl::EndMiniGameRoutine() {
    // The race is over, so a child who never threw is no longer asked to.
    Hand().Dismiss();
    co_await _view->EndGameRoutine();
    EndMinigame();
}

}  // namespace mimsy
