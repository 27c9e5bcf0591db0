#pragma once

#include "minigames/count_sheep/CountSheepsModel.h"
#include "minigames/count_sheep/CountSheepsView.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"

namespace mimsy {

class BigPlayOverlay;
class ProgressbarRender;

/// A lullaby plays while the sleeper sleeps, and sheep come one after another to a fence: a tapped sheep jumps it, one
/// that walks into it crashes, stops the song and wakes the sleeper. The third crash loses the game; the song's end
/// sends every sheep over and wins it.
class CountSheepsControl : public GameControl<CountSheepsModel, CountSheepsView> {
public:
    static void Describe(engine::Schema<CountSheepsControl>& schema);

    using GameControlBase::StartGame;
    /// The start overlay's play button: the song begins, and so do the sheep.
    void StartGame();
    /// A sheep was tapped and jumps.
    void SheepJump();
    /// A sheep walked into the fence. Nothing once the song is over, or while a crash is already under way.
    void SheepCrash();
    /// The song is over.
    void EndSong();

    /// Before play and once the song is over.
    bool GameFinished() const { return _gameFinished; }
    int NumCrashes() const { return _numCrashes; }

protected:
    void OnGameInitialized() override;

private:
    void OnGameUpdate() override;
    engine::Routine SpawnSheeps();
    engine::Routine CrashRoutine();
    engine::Routine EndRoutine();

    engine::Ref<BigPlayOverlay> _bigPlayOverlay;
    engine::Ref<ProgressbarRender> _progressBar;
    bool _gameFinished = true;
    int _numCrashes = 0;
    StepBar _bar;
    engine::RoutineSlot _spawner, _crash, _end;
};

}  // namespace mimsy
