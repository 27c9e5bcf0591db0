#pragma once

#include "minigames/camel_race/CamelRaceModel.h"
#include "minigames/camel_race/CamelRaceView.h"
#include "minigames/framework/GameControl.h"

namespace mimsy {

class BallLauncher_Control;

/// A fairground race. Each tap rolls a ball onto the board; the hole that it drops into moves the child's camel on,
/// while the rival's moves by the clock.
class CamelRaceControl : public GameControl<CamelRaceModel, CamelRaceView> {
public:
    static void Describe(engine::Schema<CamelRaceControl>& schema);

    /// Starts the race. Content binds it to the end of the countdown.
    void OnEndCountDown();

protected:
    void OnGameInitialized() override;
    void OnGameEnd() override;

private:
    void OnGameUpdate() override;

    void OnScoreBall(ScoreHole_Control& hole);
    /// A bounce changes no score, but a bumper counts as initialised only when it is listened to.
    void OnBounceBall() {}
    void ThrowBall();
    void ReloadBall();
    void RivalScore();
    engine::Routine EndMiniGameRoutine();

    engine::Ref<BallLauncher_Control> _ballLauncherControl;
    Timer* _reloadBallTimer = nullptr;
    Timer* _rivalScoreTimer = nullptr;
    bool _startGame = false;
    /// The row of preview balls is full.
    bool _maxBalls = true;
    bool _gameFinished = false;
};

}  // namespace mimsy
