#pragma once

#include "minigames/framework/GameControl.h"
#include "minigames/stop_and_go/StopGoModel.h"
#include "minigames/stop_and_go/StopGoView.h"

namespace mimsy {

class BigPlayOverlay;

/// A race to the watcher: a finger held anywhere walks Mimsy on, and must lift while the watcher looks, or she goes
/// back to the start. Her rivals walk by the clock and take the same risk.
class StopGoControl : public GameControl<StopGoModel, StopGoView> {
public:
    static void Describe(engine::Schema<StopGoControl>& schema);

    using GameControlBase::StartGame;
    /// The start overlay's play button.
    void StartGame();
    void OnEndCountDown();
    void StartCounting();
    void TurnArround();
    void TryMovePlayer();
    /// `index` counts the rivals from 1.
    void TryMoveRival(int index);

protected:
    void OnGameInitialized() override;
    void OnGameEnd() override;

private:
    void OnGameUpdate() override;
    void FollowFinger();
    void Finish();

    std::vector<Timer*> _rivalTimers;
    float _holdTimer = 0;
    engine::Ref<BigPlayOverlay> _bigPlayOverlay;
    bool _gameStarted = false;
    bool _playerCanMove = true;
    bool _gameFinished = false;
    /// Whether a finger was down in the last frame of play.
    bool _wasHeld = false;
};

}  // namespace mimsy
