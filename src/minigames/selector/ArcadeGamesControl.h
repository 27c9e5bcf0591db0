#pragma once

#include "engine/scene/Component.h"
#include "minigames/selector/ArcadeGamesModel.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class ArcadeGamesView;
class GameSelectorControl;

/// The canvas arcade: opens the game selector, and loads the game chosen there after the arcade's interstitial. It
/// loads one game at most, however many presses reach it.
class ArcadeGamesControl : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesControl>& schema);

    void Initialize();
    void LoadGame(engine::Ref<GameSO> gameToLoad);
    void OnClickReturnButton();

    const ArcadeGamesModel& Model() const { return _model; }
    bool IsLoadingGame() const { return _isLoadingGame; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void EnterGame(engine::Ref<GameSO> gameToLoad);

    engine::Ref<ArcadeGamesView> _view;
    engine::Ref<GameSelectorControl> _gameSelectorControl;
    std::vector<engine::Ref<CharacterSO>> _characterDatas;
    std::string _gameScene;
    engine::Ref<engine::AudioClip> _music;
    /// One is said as a game is entered.
    std::vector<engine::Ref<engine::AudioClip>> _startGameNarrations;
    ArcadeGamesModel _model;
    bool _isLoadingGame = false;
};

}  // namespace mimsy
