#pragma once

#include <vector>

#include "minigames/framework/GameControl.h"
#include "minigames/rocket_race/RocketRaceModel.h"
#include "minigames/rocket_race/RocketRaceView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Body;
}  // namespace engine

namespace mimsy {

class BigPlayOverlay;
class ProgressbarRender;
class RocketRaceParallax;
class RocketRacePlayer;

/// A race through the sky: a finger held anywhere lifts Fluffin's rocket, and letting go lets it sink. Touching the
/// top or the bottom of the sky, or an obstacle, holds her back and lets the rival gain; a power-up speeds her on and
/// sends the rival back. She wins when she reaches the finish ahead of the rival. Play begins at the play button.
class NewRocketRaceControl : public GameControl<RocketRaceModel, RocketRaceView> {
public:
    static void Describe(engine::Schema<NewRocketRaceControl>& schema);

    using GameControlBase::StartGame;
    /// Content binds it to the play button: starts the race and shows how to hold.
    void OnPlayGameButton();
    void StartGame();

    /// Until the race is decided.
    bool CanPlayerInput() const { return _canPlayerInput; }
    engine::Ref<engine::Object> Player() const { return _player; }
    engine::Ref<RocketRacePlayer> PlayerData() const { return _playerData; }
    const std::vector<engine::Ref<RocketRaceParallax>>& ActiveParallaxObjects() const { return _activeParallaxObjects; }

    /// Once each.
    void RegisterParallaxObject(engine::Ref<RocketRaceParallax> obj);
    void UnregisterParallaxObject(engine::Ref<RocketRaceParallax> obj);
    /// Every registered object ramps to `speed` over `time` seconds.
    void ChangeAllParallaxSpeed(float speed, float time);
    void ReteurnAllParallaxToInitialSpeed();
    /// The race is decided: no more input, and Fluffin's body is held still.
    void OnFinalReached();
    /// The hold hint comes back after a while on a bound.
    void StartTutorialTimer();
    void StopTutorialTimer();

protected:
    void OnGameInitialized() override;
    void OnGameEnd() override;
    void OnPhysicsStep() override;

private:
    void OnGameUpdate() override;
    void UpdatePlayerInput();
    void UpdateEffectPlayerCollision();
    void UpdatePlayerProgression();
    void ShowHoldHint();
    engine::Routine TutorialTimer();
    /// The rocket's roar follows the finger. It has no source while effects are muted.
    void UpdateThrustSound(bool held);

    engine::Ref<engine::Object> _player;
    std::vector<engine::Ref<RocketRaceParallax>> _objectsWithParallax;
    engine::Ref<ProgressbarRender> _progressBarRenderer;
    engine::Ref<BigPlayOverlay> _playOverlay;
    engine::Ref<engine::AudioClip> _thrustSFX;
    engine::Ref<engine::Body> _playerRB;
    engine::Ref<RocketRacePlayer> _playerData;

    float _decelerationTime = 1;
    float _normalParallaxSpeed = 2;
    float _reducedParallaxSpeed = 0;

    std::vector<engine::Ref<RocketRaceParallax>> _activeParallaxObjects;
    bool _canPlayerInput = true;
    bool _isHolding = false;
    bool _isReturningParallax = false;
    engine::Ref<engine::AudioSource> _thrustSource;
    engine::RoutineSlot _tutorialTimer;
};

}  // namespace mimsy
