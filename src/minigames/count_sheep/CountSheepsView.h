#pragma once

#include "engine/core/Routine.h"
#include "minigames/framework/GameView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Skeleton;
}  // namespace engine

namespace mimsy {

class CountSheepsControl;
class CountSheepsSheep;

/// The field at night: the sleeper, the lullaby that keeps the game's time, and the sheep that come along to the fence.
class CountSheepsView : public GameView {
public:
    static void Describe(engine::Schema<CountSheepsView>& schema);

    void Init(engine::Ref<CountSheepsControl> control) { _control = control; }

    /// Plays the lullaby once through and starts its clock, which runs only while the game is not paused. The song
    /// ends the game, with or without a sound to hear it by.
    void PlaySong();
    /// A new sheep at the creation point, unless the game is paused.
    void CreateSheep();
    /// The song stops and the sleeper wakes.
    void Crash();
    void PauseGame();
    void ResumeGame();
    void DestroySheeps();
    /// Every sheep that is not safe yet jumps the fence by itself.
    void ActiveSheepsAutopilot();

    /// Zero once the first sheep is gone.
    engine::Vec2 GetFirstSheepPosition() const;
    float SongDuration() const { return _songDuration; }
    /// Seconds of the song played.
    float SongTime() const { return _timer; }
    bool IsPaused() const { return _isPaused; }
    const std::vector<engine::Ref<CountSheepsSheep>>& Sheeps() const { return _sheeps; }
    engine::Ref<engine::Skeleton> SleepingCharacter() const { return _sleepingCharacter; }
    engine::Ref<engine::AudioSource> SongSource() const { return _songAS; }

    void EndGame() override;

private:
    engine::Routine SongClock();
    void StopSong();

    engine::Ref<engine::Object> _gameContainer;
    engine::Ref<engine::Skeleton> _sleepingCharacter;
    std::string _sleepingAnimation;
    std::string _wakeUpAnimation;
    engine::Ref<CountSheepsSheep> _sheepPF;
    /// World units a frame: 1.2 a second at 60 frames a second.
    float _sheepsSpeed = 0.02f;
    /// Only x is used: how far a jump carries a sheep.
    engine::Vec2 _jumpDistance{3, 2};
    engine::Ref<engine::Object> _sheepsCreationPoint;
    /// Beyond it, past the fence, a sheep that lands is safe.
    engine::Ref<engine::Object> _sheepsSavedPoint;
    engine::Ref<engine::AudioClip> _SFXSong;
    engine::Ref<engine::AudioClip> _SFXScratch;
    engine::Ref<engine::AudioClip> _SFXSilence;
    engine::Ref<engine::AudioClip> _SFXCharacterWakeUp;
    /// Where each sheep was when the field is cleared, so that none simply blinks out.
    engine::Ref<engine::Object> _clearEffect;

    /// Absent while effects are muted.
    engine::Ref<engine::AudioSource> _songAS;
    engine::RoutineSlot _endSongCoroutine;
    engine::Ref<CountSheepsControl> _control;
    /// In the order they came.
    std::vector<engine::Ref<CountSheepsSheep>> _sheeps;
    float _songDuration = 0;
    float _timer = 0;
    bool _isPaused = true;
};

}  // namespace mimsy
