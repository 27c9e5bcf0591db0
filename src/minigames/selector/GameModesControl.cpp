/*
 * Connects the mode buttons to what they lead to: the selector and the random game are passed on
 * as events, the other two show a notice. Initialize must come first, since it supplies the model
 * and the handlers and binds the random button in code. A random game is picked before the popup
 * opens, and the load event is raised when the popup calls back.
 */
#include "minigames/selector/GameModesControl.h"

#include "app/popups/PopUpManager.h"
#include "app/widgets/ButtonRender.h"
#include "minigames/selector/GameModesView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameModesControl);

void GameModesControl::Describe(Schema<GameModesControl>& schema) {
    using Self = GameModesControl;
    schema.Extends<Component>().Required("view", &Self::_view, kOrOwn);
    schema.Operation("OnClickGameSelector", &Self::OnClickGameSelector)
        .Operation("OnClickAchivementsMode", &Self::OnClickAchivementsMode)
        .Operation("OnClickTournamentMode", &Self::OnClickTournamentMode);
}

void GameModesControl::Initialize(const ArcadeGamesModel& model, const Entity& owner,
                                  std::function<void(Ref<GameSO>)> loadGameAction,
                                  std::function<void()> openGameSelectorCallback) {
    _model = model;
    // Both events are cleared even when no new callback is given, so a repeated Initialize drops
    // the former handlers.
    _loadGameCallback.Clear();
    if (loadGameAction) _loadGameCallback.Subscribe(owner, std::move(loadGameAction));
    _openGameSelectorCallback.Clear();
    if (openGameSelectorCallback) _openGameSelectorCallback.Subscribe(owner, std::move(openGameSelectorCallback));
    _view->RandomButton()->AssignMethodToButton(*this, [this] { OnClickRandomMode(); });
}

void GameModesControl::OnClickGameSelector() { _openGameSelectorCallback.Raise(); }

void GameModesControl::OnClickRandomMode() {
    // One spin at a time: a second would hand on a second game.
    if (!_isChoosing) return;
    const Ref<GameSO> game = _model.GetRandomGame();
    if (!game) return;
    // Cleared after a game is found, so that an empty model leaves the button usable, but before
    // the popup starts, so that a second press is already refused.
    _isChoosing = false;
    _view->OnClickRandomMode(_model.allGames, _model.GetGameIndex(game), *this,
                             [this](Ref<GameSO> chosen) { _loadGameCallback.Raise(chosen); });
}

void GameModesControl::OnClickAchivementsMode() { ShowWorkInProgress(); }

void GameModesControl::OnClickTournamentMode() { ShowWorkInProgress(); }

void GameModesControl::ShowWorkInProgress() {
    PopUpManager::Instance()->ShowPopup(*this, "Working on it", "This feature is currently in development.",
                                        {{"Confirm", PopUpManager::PopupButtonType::CONFIRM}});
}

}  // namespace mimsy
