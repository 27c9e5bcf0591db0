#pragma once

#include "engine/scene/Component.h"
#include "minigames/missions_panel/GameResultModel.h"

namespace engine {
class Camera;
}

namespace mimsy {

class GameModel;
class GameResultView;

/// A panel that sums up a finished game in three steps: its friend jumps in; the stars, the time and the coins count
/// up; at "Confirm" the game's missions are checked and listed. A second "Confirm" goes back, "Retry" plays again.
/// It is the one place that checks missions. No result sequence opens it yet.
class GameResultControl : public engine::Component {
public:
    static void Describe(engine::Schema<GameResultControl>& schema);

    /// The model must outlive the panel.
    GameResultControl& Initialize(const GameModel& gameModel, engine::Ref<engine::Camera> gameCamera);
    void ShowGameData();
    void OnClickConfirmButton();
    void OnClickRetryButton();
    void OnClickRewardedAdButton();

    const GameResultModel& Model() const { return _model; }

protected:
    void OnValidate() override;

private:
    engine::Routine WatchForSkip();

    GameResultModel _model;
    const GameModel* _gameModel = nullptr;
    engine::Ref<GameResultView> _view;
    bool _leaving = false;
};

}  // namespace mimsy
