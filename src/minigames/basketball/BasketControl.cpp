/*
 * Runs the game as a chain of routines. StartNewRound sets up the court and, after a pause, lets
 * the ball take a pull; the ball's first report sets _gameFinished and starts ThrowRoutine. That
 * one shows the outcome, waits, asks the model whether the game is won, and either ends it or
 * starts the next round.
 */
#include "minigames/basketball/BasketControl.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "minigames/basketball/BasketBall.h"
#include "minigames/framework/BigPlayOverlay.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BasketControl);

namespace {

constexpr float kHoopSpeed = 1;
// Longer than the ball's return of 0.5 seconds, so the ball is at rest before it can be aimed.
constexpr float kRoundReadySeconds = 1;
constexpr float kDecidedSeconds = 1.5f;
/// The hint pulls down and to the left of the ball, which throws up and to the right.
constexpr Vec2 kHintPull{-1, -1.5f};
constexpr float kHintSeconds = 2;

}  // namespace

void BasketControl::Describe(Schema<BasketControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_bigPlayOverlay", &BasketControl::_bigPlayOverlay)
        .Operation("StartGame", static_cast<void (BasketControl::*)()>(&BasketControl::StartGame));
}

void BasketControl::OnGameInitialized() {
    // This also gives the ball its control, view and model; until then its update does nothing.
    _view->Init(*this, _model);
    _ball = _view->Ball();
    _bigPlayOverlay->Show();
}

void BasketControl::StartGame() {
    _bigPlayOverlay->Hide();
    StartRoutine(StartNewRound());
    _view->ShowProgress(_model.BallsScored(), _model.Attempts());
    _gameFinished = false;
}

Routine BasketControl::StartNewRound() {
    _view->SetAudienceReaction("Common/idle", /*loop=*/true);
    _view->SetHopsyAnimation("Lateral/idle", /*loop=*/true);
    // Resets the ball as well, which turns touches off, so they may be turned on only after this.
    _view->SetBasket(kHoopSpeed);
    co_await Seconds(kRoundReadySeconds);
    _ball->SetTouchesActive(true);
    _gameFinished = false;
    // The exchange clears the flag as it is read, so the hint shows in the first round only.
    if (std::exchange(_tutorialEnabled, false)) {
        const Vec2 rest = _ball->InitialPosition();
        Hand().Stroke(rest, rest + kHintPull, kHintSeconds);
    }
    // Without this, a miss after a basket would still be cheered as a score.
    _ball->ClearScored();
}

void BasketControl::OnBallCollision(bool isBasket) {
    // A ball that drops through the hoop and then lands reports twice; the landing is ignored
    // here.
    if (_gameFinished) return;
    _gameFinished = true;
    StartRoutine(ThrowRoutine(isBasket));
}

Routine BasketControl::ThrowRoutine(bool isBasket) {
    const bool scored = _ball->Scored();
    if (!scored) {
        _view->SetAudienceReaction("Common/lose", /*loop=*/false);
        _view->SetHopsyAnimation("Lateral/lose", /*loop=*/false);
        FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
    }
    VoiceExpressionManager::Say(
        scored ? VoiceExpressionManager::ExpressionType::WIN : VoiceExpressionManager::ExpressionType::LOSE,
        VoiceExpressionManager::CharacterID::HOPSY);
    co_await Seconds(kDecidedSeconds);
    // The ball's own flag chose the reaction above; isBasket decides what the model counts.
    if (_model.AddBasket(isBasket)) {
        EndMinigame();
        co_return;
    }
    StartRoutine(StartNewRound());
}

}  // namespace mimsy
