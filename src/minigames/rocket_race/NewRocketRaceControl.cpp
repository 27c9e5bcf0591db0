/*
 * Drives the race frame by frame. Setup resets the model, connects view, scenery and player, and
 * keeps the body kinematic until StartGame makes it dynamic. Each update reads the finger, fits
 * scenery and rival to the player's state, adds distance and has the view check the finish. The
 * push itself is given in the physics step, from the hold that the update stored. OnFinalReached
 * closes input and stills the body, but updates go on until the model says that the finish is
 * reached.
 */
#include "minigames/rocket_race/NewRocketRaceControl.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/rocket_race/RocketRaceParallax.h"
#include "minigames/rocket_race/RocketRacePlayer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(NewRocketRaceControl);

namespace {

/// The hand presses in the middle of the sky and holds, over and over.
constexpr Vec2 kHintAt{0, 0};
constexpr float kHintHoldSeconds = 2.5f;
/// On a bound this long, the hand comes back.
constexpr float kHintAgainSeconds = 4;
// Shorter than the default slowdown of one second, so the scenery picks up faster than it brakes.
constexpr float kParallaxReturnSeconds = 0.3f;
// How far a speed may be from its default and still count as returned.
constexpr float kParallaxTolerance = 0.05f;
constexpr float kBarSeconds = 0.5f;
constexpr float kThrustFadeSeconds = 0.15f;
/// The roar climbs during a turbo.
constexpr float kTurboPitch = 1.25f;

}  // namespace

void NewRocketRaceControl::Describe(Schema<NewRocketRaceControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_player", &NewRocketRaceControl::_player)
        .Field("_objectsWithParallax", &NewRocketRaceControl::_objectsWithParallax)
        .Field("_progressBarRenderer", &NewRocketRaceControl::_progressBarRenderer)
        .Required("_playOverlay", &NewRocketRaceControl::_playOverlay)
        .Required("_thrustSFX", &NewRocketRaceControl::_thrustSFX)
        .Field("_decelerationTime", &NewRocketRaceControl::_decelerationTime)
        .Field("_normalParallaxSpeed", &NewRocketRaceControl::_normalParallaxSpeed)
        .Required("_reducedParallaxSpeed", &NewRocketRaceControl::_reducedParallaxSpeed)
        .Shown("_canPlayerInput", &NewRocketRaceControl::_canPlayerInput);
    schema.Operation("OnPlayGameButton", &NewRocketRaceControl::OnPlayGameButton);
}

void NewRocketRaceControl::OnGameInitialized() {
    _model.SetGameStarted(false);
    _model.SetCurrentDistance(0);
    _model.SetFinalReached(false);
    _canPlayerInput = true;
    _playerRB = _player->GetComponent<Body>();
    // Kinematic until play begins, so that she does not sink while the play overlay is up.
    _playerRB->SetType(BodyType::Kinematic);
    _playerData = _player->GetComponent<RocketRacePlayer>();
    _view->Init(*this, _model);
    _view->SetEnemyAnimation("", false);
    for (const Ref<RocketRaceParallax>& scenery : _objectsWithParallax) scenery->Init(*this, _model);
    // The view that is handed over here has already been initialised above.
    _playerData->Init(*this, _model, *_view);
    _playOverlay->Show();
}

void NewRocketRaceControl::OnPlayGameButton() {
    StartGame();
    ShowHoldHint();
}

void NewRocketRaceControl::StartGame() {
    _playerRB->SetType(BodyType::Dynamic);
    _model.SetGameStarted(true);
    _view->OnPlayButton();
    _view->SetEnemyAnimation("fly", true);
}

void NewRocketRaceControl::OnGameEnd() {
    _model.SetGameStarted(false);
    // Needed here, because with the game no longer started the updates stop short of the sound.
    UpdateThrustSound(false);
}

void NewRocketRaceControl::OnGameUpdate() {
    // Before the play button and after the end, nothing of the race moves.
    if (!_model.GameStarted()) return;
    UpdatePlayerInput();
    // Once the race is decided, scenery speed and rival are no longer steered from here.
    if (_canPlayerInput) UpdateEffectPlayerCollision();
    UpdatePlayerProgression();
    // Nothing new is spawned while she is held back.
    if (!_playerData->IsColliding()) _view->SpawnObstaclesAndPowerUps();
    _view->UpdateEnemyIndicators();
    // Held back for long enough, Fluffin never gets to the finish: the rival does, and the race is over.
    if (_canPlayerInput && _view->HasEnemyFinished()) _playerData->OnFinalReached();
    // Checked last, so that a finish set earlier in this update ends the game in the same frame.
    if (_model.CheckWinCondition()) EndMinigame();
}

void NewRocketRaceControl::UpdatePlayerInput() {
    // Stored for OnPhysicsStep. It is false as soon as input closes, even with the finger still
    // down.
    _isHolding = _canPlayerInput && Input::AnyHeld();
    if (_isHolding) Hand().Dismiss();
    UpdateThrustSound(_isHolding);
}

// Does nothing while the body is unset or kinematic, so a finger held before the start or after
// the finish gives no push.
void NewRocketRaceControl::OnPhysicsStep() {
    // The push is given step by step, so that it is the same whatever the frames do between steps.
    if (_isHolding && _playerRB && _playerRB->Type() == BodyType::Dynamic) {
        _playerRB->AddForce(Vec2(0, _model.PlayerVerticalVelocity()));
    }
}

void NewRocketRaceControl::UpdateThrustSound(bool held) {
    // Called every frame, so a source is asked for only when there is none; otherwise a long hold
    // would stack up loops.
    if (held && !_thrustSource) {
        _thrustSource = _view->PlayLoopingSound(_thrustSFX);
    } else if (!held && _thrustSource) {
        // The member is emptied before the fade, so a new press during it starts a fresh source.
        AudioManager::Get()->FadeOut(std::exchange(_thrustSource, {}), kThrustFadeSeconds);
    }
    // Set every frame, so that the pitch follows a turbo that starts or ends in the middle of a
    // hold.
    if (_thrustSource) _thrustSource->SetPitch(_playerData->IsOnPowerUpEffect() ? kTurboPitch : 1);
}

void NewRocketRaceControl::UpdateEffectPlayerCollision() {
    // A power-up takes precedence over a collision here: scenery and rival are left alone while it
    // lasts.
    if (_playerData->IsOnPowerUpEffect()) return;
    float enemyTarget = 0;
    if (_playerData->IsColliding()) {
        ChangeAllParallaxSpeed(_reducedParallaxSpeed, _decelerationTime);
        enemyTarget = _model.EnemyAddedDistance();
        // Clears the mark, so that the return after this collision is logged as a new one.
        _isReturningParallax = false;
    } else {
        ReteurnAllParallaxToInitialSpeed();
    }
    // Called with 0 too, when nothing holds her back, so that the rival's gain ends with the
    // collision.
    _view->MoveEnemyRightContinuous(enemyTarget);
}

// Distance grows from the configured speeds, not from what the scenery is doing. With the defaults
// that is 2 a second, or 8 in a power-up, so a power-up of 2 seconds brings 16 instead of 4.
void NewRocketRaceControl::UpdatePlayerProgression() {
    const float goal = _model.DistanceToReachFinal();
    // Once the race is decided, nothing more is flown, also while she flies on to her end point.
    if (_canPlayerInput && !_playerData->IsColliding() && _model.CurrentDistance() <= goal) {
        float gained = _normalParallaxSpeed * Time::Delta();
        if (_playerData->IsOnPowerUpEffect()) gained += _model.PowerUpSpeed() * Time::Delta();
        _model.SetCurrentDistance(_model.CurrentDistance() + gained);
    }
    if (_progressBarRenderer) {
        // The last gain can carry the distance past the goal, so the share is capped at 1.
        _progressBarRenderer->UpdateValue(std::min(1.0f, _model.CurrentDistance() / goal), kBarSeconds, true);
    }
    // Asked every frame, also during a collision or after the race is decided.
    _view->CheckFinalZone();
}

void NewRocketRaceControl::RegisterParallaxObject(Ref<RocketRaceParallax> obj) {
    // A second entry for the same object would ramp it twice on each change.
    if (std::ranges::find(_activeParallaxObjects, obj) == _activeParallaxObjects.end()) {
        _activeParallaxObjects.push_back(obj);
    }
}

// An object that is not in the list changes nothing.
void NewRocketRaceControl::UnregisterParallaxObject(Ref<RocketRaceParallax> obj) {
    std::erase(_activeParallaxObjects, obj);
}

void NewRocketRaceControl::ChangeAllParallaxSpeed(float speed, float time) {
    for (const Ref<RocketRaceParallax>& obj : _activeParallaxObjects) {
        // Empty references in the list are passed over.
        if (obj) obj->SetSpeedSmooth(speed, time);
    }
}

// Ramps back only the objects that are off their default, and notes whether there were any.
void NewRocketRaceControl::ReteurnAllParallaxToInitialSpeed() {
    bool returning = false;
    for (const Ref<RocketRaceParallax>& obj : _activeParallaxObjects) {
        // For a default of 2, a speed of 1.9 is ramped and one of 1.97 is left. Without the
        // tolerance, a tiny remainder would restart the ramp without end.
        if (!obj || std::abs(obj->MoveSpeed() - obj->DefaultSpeed()) <= kParallaxTolerance) continue;
        obj->SetSpeedSmooth(obj->DefaultSpeed(), kParallaxReturnSeconds);
        returning = true;
    }
    // Said once for each return, though the ramps restart every frame of it.
    if (returning && !std::exchange(_isReturningParallax, true)) Log::Info("Return partallax to initial speed");
    // All are back, so the next return may be logged again.
    if (!returning) _isReturningParallax = false;
}

void NewRocketRaceControl::OnFinalReached() {
    _canPlayerInput = false;
    // Cleared at once, since a physics step may come before the next update reads the input.
    _isHolding = false;
    UpdateThrustSound(false);
    // Stopped before it turns kinematic, so that no speed is carried over from the flight.
    _playerRB->Stop();
    _playerRB->SetType(BodyType::Kinematic);
}

void NewRocketRaceControl::StartTutorialTimer() {
    Log::Info("Start Tutorial Timer");
    // Restarts the one countdown in the slot, so a new bound begins the wait afresh.
    _tutorialTimer.Restart(*this, TutorialTimer());
}

void NewRocketRaceControl::StopTutorialTimer() { _tutorialTimer.Stop(); }

Routine NewRocketRaceControl::TutorialTimer() {
    co_await Seconds(kHintAgainSeconds);
    // Looked at after the wait, since the hand may have appeared or the race been decided in the
    // meantime.
    if (!Hand().IsShown() && _canPlayerInput) ShowHoldHint();
}

void NewRocketRaceControl::ShowHoldHint() { Hand().HoldAt(kHintAt, kHintHoldSeconds); }

}  // namespace mimsy
