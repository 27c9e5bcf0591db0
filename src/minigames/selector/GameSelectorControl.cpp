/*
 * Turns taps on friends and games into one confirmed game. Initialize resets the state and has to
 * run first. The first friend opens the panel through the view's ShowGames, later ones replace the
 * dealt games, and a tap on a game comes back from the view through OnClickGame to Confirm. The
 * random popup takes another path but ends in the same event.
 */
#include "minigames/selector/GameSelectorControl.h"

#include "app/cast/CharacterSO.h"
#include "app/widgets/ButtonRender.h"
#include "minigames/selector/GameSelectorView.h"
#include "minigames/selector/RandomGameView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameSelectorControl);

void GameSelectorControl::Describe(Schema<GameSelectorControl>& schema) {
    schema.Extends<Component>().Required("view", &GameSelectorControl::_view, kOrOwn);
    schema.Operation("OnClickCharacter", &GameSelectorControl::OnClickCharacter)
        .Operation("OnClickRandomMode", &GameSelectorControl::OnClickRandomMode);
}

void GameSelectorControl::Initialize(const ArcadeGamesModel& model, const Entity& owner, OnConfirm onConfirmGame) {
    _model = model;
    _onConfirmGame.Clear();
    if (onConfirmGame) _onConfirmGame.Subscribe(owner, std::move(onConfirmGame));
    _gamesLayoutShown = _gamesLayoutOpen = false;
    _isChoosing = true;
    _lastCharacterSelected = _characterShown = {};
    _view->RandomButton()->AssignMethodToButton(*this, [this] { OnClickRandomMode(); });
    _view->Initialzie();
}

void GameSelectorControl::OnClickCharacter(Ref<CharacterSO> characterSO) {
    // The friend already picked is ignored too, so its tiles are not dealt again.
    if (!_isChoosing || !characterSO || characterSO == _lastCharacterSelected) return;
    _lastCharacterSelected = characterSO;
    // "Shown" means that the opening has begun, "open" that it has ended. Tap A, then B while the
    // panel opens: the second tap just updates _lastCharacterSelected, and OnGamesShown deals B
    // alone.
    if (!_gamesLayoutShown) {
        _gamesLayoutShown = true;
        StartRoutine(_view->ShowGames([this] { OnGamesShown(); }));
    } else if (_gamesLayoutOpen) {
        ShowCharacter(characterSO);
    }
}

void GameSelectorControl::OnGamesShown() {
    _gamesLayoutOpen = true;
    ShowCharacter(_lastCharacterSelected);
}

void GameSelectorControl::ShowCharacter(Ref<CharacterSO> characterSO) {
    _characterShown = characterSO;
    // The index picks the view's tile, so those tiles must stand in the order of the model's
    // characters.
    _view->OnClickCharacterUnit(*characterSO, _model.GetCharacteIndex(characterSO), _model.GamesOf(characterSO), *this,
                                [this](Ref<GameSO> game) { OnClickGame(game); });
}

void GameSelectorControl::OnClickGame(Ref<GameSO> gameSO) { OnConfirmGameEntry(gameSO); }

void GameSelectorControl::OnConfirmGameEntry(Ref<GameSO> gameSO) {
    if (!_isChoosing) return;
    _view->OnConfirmGameEntry();
    Confirm(gameSO);
}

void GameSelectorControl::OnCloseGameEntry() { _view->OnCloseGameEntry(); }

void GameSelectorControl::OnClickRandomMode() {
    if (!_isChoosing) return;
    const Ref<GameSO> game = _model.GetRandomGame();
    if (!game) return;
    // Closed as the spin starts, so taps on friends and games are refused until the popup calls
    // back with its game.
    _isChoosing = false;
    _view->OnClickRandomMode(_model.allGames, _model.GetGameIndex(game), *this,
                             [this](Ref<GameSO> chosen) { _onConfirmGame.Raise(chosen); });
}

void GameSelectorControl::Confirm(Ref<GameSO> gameSO) {
    // Cleared before the event, so that a press made from within a handler is already refused.
    _isChoosing = false;
    _onConfirmGame.Raise(gameSO);
}

}  // namespace mimsy
