#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "minigames/selector/ArcadeGamesModel.h"

namespace mimsy {

class GameSelectorView;

/// The game selector: a friend, then one of its games; or the random popup. Once a game is confirmed or the popup
/// spins, every further press is ignored, so only one game is ever handed on.
class GameSelectorControl : public engine::Component {
public:
    using OnConfirm = std::function<void(engine::Ref<GameSO>)>;

    static void Describe(engine::Schema<GameSelectorControl>& schema);

    void Initialize(const ArcadeGamesModel& model, const engine::Entity& owner, OnConfirm onConfirmGame);
    /// Bound in the scene to each friend's tile.
    void OnClickCharacter(engine::Ref<CharacterSO> characterSO);
    void OnClickGame(engine::Ref<GameSO> gameSO);
    void OnConfirmGameEntry(engine::Ref<GameSO> gameSO);
    void OnCloseGameEntry();
    void OnClickRandomMode();

    engine::Ref<GameSelectorView> View() const { return _view; }
    engine::Ref<CharacterSO> LastCharacterSelected() const { return _lastCharacterSelected; }
    /// The friend whose games are dealt, once the panel is open.
    engine::Ref<CharacterSO> CharacterShown() const { return _characterShown; }
    bool IsChoosing() const { return _isChoosing; }

private:
    void ShowCharacter(engine::Ref<CharacterSO> characterSO);
    /// The panel is still opening when the child picks another friend: it deals the latest one when it is open.
    void OnGamesShown();
    void Confirm(engine::Ref<GameSO> gameSO);

    engine::Ref<GameSelectorView> _view;
    ArcadeGamesModel _model;
    engine::Event<engine::Ref<GameSO>> _onConfirmGame;
    bool _gamesLayoutShown = false;
    bool _gamesLayoutOpen = false;
    bool _isChoosing = true;
    engine::Ref<CharacterSO> _lastCharacterSelected;
    engine::Ref<CharacterSO> _characterShown;
};

}  // namespace mimsy
