/*
 * Drives the result panel as a small state machine kept in _model.Phase, which starts at 0.
 * Initialize records the missions, gives the view its button callbacks and starts the entrance;
 * when that ends, ShowGameData moves to phase 1 and the figures are shown. Confirm in phase 1
 * checks the missions and lists them, and Confirm in phase 2 loads the previous scene. Both ways
 * out share _leaving, so only one scene load is started.
 */
#include "minigames/missions_panel/GameResultControl.h"

#include "app/scenes/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "minigames/framework/GameModel.h"
#include "minigames/framework/GameSO.h"
#include "minigames/missions_panel/GameResultView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultControl);

void GameResultControl::Describe(Schema<GameResultControl>& schema) {
    schema.Extends<Component>().Field("view", &GameResultControl::_view);
}

void GameResultControl::OnValidate() {
    if (!_view) _view = GetComponent<GameResultView>();
}

GameResultControl& GameResultControl::Initialize(const GameModel& gameModel, Ref<Camera> gameCamera) {
    _gameModel = &gameModel;
    const Ref<GameSO> game = gameModel.GameGeneralData();
    // Each mission's progress is recorded here, before the missions are checked, so that the two
    // values can be compared later. Without a game the list is empty.
    _model = GameResultModel(game ? game->Missions() : std::vector<Ref<MissionBase>>{});
    const Characters character = game ? game->MainCharacter() : Characters::NONE;
    _view->Initialize(
        gameCamera, gameModel.TimeElapsed(), gameModel.RewardedCoins(), character,
        [this] { OnClickRewardedAdButton(); }, [this] { OnClickRetryButton(); }, [this] { OnClickConfirmButton(); });
    _view->ShowStartAnimation([this] { ShowGameData(); });
    StartRoutine(WatchForSkip());
    return *this;
}

void GameResultControl::ShowGameData() {
    ++_model.Phase;
    _view->ShowGameDataAnimation(_gameModel->Result(), _gameModel->TimeElapsed(), _gameModel->RewardedCoins());
}

void GameResultControl::OnClickConfirmButton() {
    if (!_gameModel) return;
    const Ref<GameSO> game = _gameModel->GameGeneralData();
    const Characters character = game ? game->MainCharacter() : Characters::NONE;
    if (_model.Phase == 2) {
        // A second press while the scene goes must not load it twice.
        if (std::exchange(_leaving, true)) return;
        SceneControl::Instance()->SetIsRetryGame(false);
        SceneControl::Instance()->LoadPreviousScene(character);
    } else if (_model.Phase == 1) {
        // The phase moves on before the check, so another press takes the leaving branch and can't
        // check the missions twice. In phase 0 neither branch matches and a press does nothing.
        _model.Phase = 2;
        _model.ProgressMissions(*_gameModel);
        _view->ShowMissionsAnimation(_model, Characters::NONE);
    }
}

void GameResultControl::OnClickRetryButton() {
    if (!_gameModel || std::exchange(_leaving, true)) return;
    const Ref<GameSO> game = _gameModel->GameGeneralData();
    SceneControl::Instance()->SetIsRetryGame(true);
    SceneControl::Instance()->LoadScreen(Scenes::Active()->Name(), false, false,
                                         game ? game->MainCharacter() : Characters::NONE);
}

void GameResultControl::OnClickRewardedAdButton() { Log::Info("Showing REWARDED AD"); }

Routine GameResultControl::WatchForSkip() {
    // Ends by itself once ShowGameData raises the phase, so a tap shortens only the entrance.
    while (_model.Phase == 0) {
        if ((Input::PointerPressed() || Input::TouchCount() > 0) && _view->IsAnimating()) _view->SetSkipToMove(true);
        co_await NextFrame();
    }
}

}  // namespace mimsy
