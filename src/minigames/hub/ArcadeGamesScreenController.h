#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class ArcadeGamesCharacterButton;
class ArcadeGamesGameButtonsManager;
class ArcadeGamesRouletteController;
class CharacterSO;
class GameSO;

/// The arcade's hub: a character, then one of its games; or the roulette. Once a game is chosen or the roulette spins,
/// every further press is ignored.
class ArcadeGamesScreenController : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesScreenController>& schema);

    void OnSelectCharacter(engine::Ref<CharacterSO> characterSO, const ArcadeGamesCharacterButton& button);
    void OnClickGameButton(engine::Ref<GameSO> gameSO);
    void OnClickRouletteButton();

    bool IsChoosing() const { return _isChoosing; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LoadGame(engine::Ref<GameSO> gameToLoad);

    std::string _gameScene;
    engine::Ref<engine::Object> _characterButtonsGroup;
    std::vector<engine::Ref<ArcadeGamesCharacterButton>> _characterButtons;
    engine::Ref<ArcadeGamesGameButtonsManager> _gameButtonsManager;
    engine::Ref<ArcadeGamesRouletteController> _roulette;
    /// Hidden while the roulette runs.
    engine::Ref<engine::Object> _backButton;
    engine::Ref<engine::AudioClip> _music;
    std::vector<engine::Ref<engine::AudioClip>> _startGameNarrations;
    /// For the scenery to follow the choice.
    engine::BoundEvent<engine::Ref<CharacterSO>> _onSelectCharacter;
    bool _isChoosing = true;
};

}  // namespace mimsy
