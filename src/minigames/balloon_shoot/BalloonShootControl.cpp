#include "minigames/balloon_shoot/BalloonShootControl.h"

#include "engine/core/Time.h"
#include "minigames/balloon_shoot/SlingshotController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonShootControl);

void BalloonShootControl::Describe(Schema<BalloonShootControl>& schema) {
    schema.Extends<GameControl>().Required("slingshotControl", &BalloonShootControl::_slingshotControl);
    schema.Operation("OnEndCountDown", &BalloonShootControl::OnEndCountDown);
}

void BalloonShootControl::OnGameInitialized() {
    _baloonSpawner = Timer(_model.SpawnRate(), [this] { SpawnBaloon(); }, /*loop=*/true);
}

void BalloonShootControl::OnEndCountDown() {
    SpawnBaloon();
    _baloonSpawner.Start();
    _slingshotControl->OnGameStart();
}

void BalloonShootControl::OnGameEnd() {
    _baloonSpawner.Pause();
    _slingshotControl->OnGameEnded();
}

void BalloonShootControl::OnUpdate() {
    if (!IsUpdateActive()) return;
    _model.UpdateGameTime();
    _baloonSpawner.Update(Time::Delta());
    if (_model.CheckWinCondition()) EndMinigame();
}

void BalloonShootControl::SpawnBaloon() {
    // The balloons are made under this object, so none outlives it to call back.
    _view->SpawnBaloon(
        _model.SpawnBalloon(), [this](const SharedBalloon& balloon) { OnBalloonPopped(balloon); },
        [this](const SharedBalloon& balloon) { OnBalloonEndMovement(balloon); });
}

void BalloonShootControl::OnBalloonPopped(const SharedBalloon& balloon) {
    _model.OnBalloonPopped(balloon);
    _model.RemoveBalloon(balloon);
    // The bar celebrates only at exactly 1, which a last special balloon would overshoot.
    _view->ChangeGameProgress(Clamp01(_model.Progress()));
}

}  // namespace mimsy
