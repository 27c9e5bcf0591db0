/*
 * Spawns the random-game popup on the canvas and switches the screen on and off. It keeps no game
 * state: the caller passes the list and the chosen index, and the completion callback goes
 * straight to the popup.
 */
#include "minigames/selector/GameModesView.h"

#include "app/widgets/ButtonRender.h"
#include "engine/scene/Instantiate.h"
#include "minigames/selector/RandomGameView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameModesView);

void GameModesView::Describe(Schema<GameModesView>& schema) {
    using Self = GameModesView;
    schema.Extends<Component>()
        .Required("randomGame", &Self::_randomGame)
        .Required("canvas", &Self::_canvas)
        .Field("gameSelectorButton", &Self::_gameSelectorButton)
        .Field("tournamentButton", &Self::_tournamentButton)
        .Required("randomButton", &Self::_randomButton)
        .Field("achivementsButton", &Self::_achivementsButton);
}

Ref<RandomGameView> GameModesView::OnClickRandomMode(const std::vector<Ref<GameSO>>& games, int selectedGame,
                                                     const Entity& owner,
                                                     std::function<void(Ref<GameSO>)> onCompleteCallback) {
    // Each call makes a new popup, so keeping to one at a time is up to the caller, as
    // GameModesControl does with its flag.
    const Ref<RandomGameView> popup = Instantiate(_randomGame, _canvas);
    popup->Initialize(games, selectedGame, owner, std::move(onCompleteCallback));
    return popup;
}

void GameModesView::Show(bool show) {
    // Activated first, so that the button's pop-in starts on an active screen.
    GetObject().SetActive(show);
    if (show) _randomButton->Show(true, 0);
}

}  // namespace mimsy
