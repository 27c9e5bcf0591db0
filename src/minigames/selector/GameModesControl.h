#pragma once

#include "engine/scene/Component.h"
#include "minigames/selector/ArcadeGamesModel.h"

namespace mimsy {

class GameModesView;

/// The ways-to-play screen, which no front end opens yet. A random game spins and is handed on once; achievements
/// and tournaments are still being made, and say so.
class GameModesControl : public engine::Component {
public:
    static void Describe(engine::Schema<GameModesControl>& schema);

    void Initialize(const ArcadeGamesModel& model, const engine::Entity& owner,
                    std::function<void(engine::Ref<GameSO>)> loadGameAction,
                    std::function<void()> openGameSelectorCallback);
    void OnClickGameSelector();
    void OnClickRandomMode();
    void OnClickAchivementsMode();
    void OnClickTournamentMode();

    engine::Ref<GameModesView> View() const { return _view; }

private:
    void ShowWorkInProgress();

    engine::Ref<GameModesView> _view;
    ArcadeGamesModel _model;
    engine::Event<engine::Ref<GameSO>> _loadGameCallback;
    engine::Event<> _openGameSelectorCallback;
    bool _isChoosing = true;
};

}  // namespace mimsy
