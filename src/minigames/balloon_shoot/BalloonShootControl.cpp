/*
 * Connects the balloon model, the view and the slingshot. The end of the countdown starts the
 * waves and the shooting; each wave is made by the model and shown by the view, whose callbacks
 * lead back here to update the score and the list of balloons in the air.
 */
#include "minigames/balloon_shoot/BalloonShootControl.h"

#include "minigames/balloon_shoot/SlingshotController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonShootControl);

void BalloonShootControl::Describe(Schema<BalloonShootControl>& schema) {
    schema.Extends<GameControl>().Required("slingshotControl", &BalloonShootControl::_slingshotControl);
    schema.Operation("OnEndCountDown", &BalloonShootControl::OnEndCountDown);
}

void BalloonShootControl::OnGameInitialized() {
    _baloonSpawner = &AddTimer(_model.SpawnRate(), [this] { SpawnBaloon(); }, /*loop=*/true);
}

void BalloonShootControl::OnEndCountDown() {
    // The first wave goes up at once instead of waiting out the timer's first interval.
    SpawnBaloon();
    _baloonSpawner->Start();
    _slingshotControl->OnGameStart();
}

void BalloonShootControl::OnGameUpdate() {
    if (_model.CheckWinCondition()) EndMinigame();
}

void BalloonShootControl::OnGameEnd() { _slingshotControl->OnGameEnded(); }

void BalloonShootControl::SpawnBaloon() {
    // The balloons are made under this object, so none outlives it to call back.
    _view->SpawnBaloon(
        _model.SpawnBalloon(), [this](const SharedBalloon& balloon) { OnBalloonPopped(balloon); },
        [this](const SharedBalloon& balloon) { OnBalloonEndMovement(balloon); });
}

void BalloonShootControl::OnBalloonPopped(const SharedBalloon& balloon) {
    // Scoring comes before removal, because the model ignores a balloon that is no longer in its
    // list.
    _model.OnBalloonPopped(balloon);
    _model.RemoveBalloon(balloon);
    _view->ChangeGameProgress(_model.Score(), _model.EndGoal());
}

}  // namespace mimsy
