#pragma once

#include "app/cast/Characters.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace mimsy {

class ArcadeGamesInfiniteBackground;
class CharacterSO;
class GameModel;
class GameResultSubScreen;

/// The screens after a game: its main character cheers or sulks, and then offers another go or the way back.
class GameResultController : public engine::Component {
public:
    static void Describe(engine::Schema<GameResultController>& schema);

    void Initialize(const GameModel& model);

    /// Only the first press of either counts.
    void OnRetryButton();
    void OnBackButton();

    bool IsVictory() const { return _isVictory; }

private:
    void Present(const CharacterSO& character);
    engine::Routine PlayWin();
    engine::Routine PlayLoss();

    engine::Ref<ArcadeGamesInfiniteBackground> _background;
    engine::Ref<engine::Puppet> _character;
    engine::Ref<GameResultSubScreen> _victoryScreen;
    engine::Ref<GameResultSubScreen> _defeatScreen;
    engine::Ref<GameResultSubScreen> _playAgainScreen;
    std::vector<engine::Ref<CharacterSO>> _charactersInfo;

    Characters _mainCharacter = Characters::NONE;
    bool _isVictory = false;
    bool _exiting = false;
};

}  // namespace mimsy
