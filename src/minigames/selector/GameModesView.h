#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class ButtonRender;
class GameSO;
class RandomGameView;

/// A screen of ways to play: the selector, a random game, achievements and tournaments.
class GameModesView : public engine::Component {
public:
    static void Describe(engine::Schema<GameModesView>& schema);

    engine::Ref<RandomGameView> OnClickRandomMode(const std::vector<engine::Ref<GameSO>>& games, int selectedGame,
                                                  const engine::Entity& owner,
                                                  std::function<void(engine::Ref<GameSO>)> onCompleteCallback);
    /// Shown, its random button pops in.
    void Show(bool show);

    engine::Ref<ButtonRender> RandomButton() const { return _randomButton; }

private:
    engine::Ref<RandomGameView> _randomGame;
    engine::Ref<engine::Object> _canvas;
    engine::Ref<ButtonRender> _gameSelectorButton;
    engine::Ref<ButtonRender> _tournamentButton;
    engine::Ref<ButtonRender> _randomButton;
    engine::Ref<ButtonRender> _achivementsButton;
};

}  // namespace mimsy
