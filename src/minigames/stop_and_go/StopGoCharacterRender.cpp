/*
 * Drives one figure's skeleton, its walking sound, its x tween and the symbols over its head. Each
 * animation goes on track 0, so a new one takes the place of the last. The skeleton's speed is
 * shared state: PlayStand sets it to 0, and PlayMove, PlayCatched, PlayWin and Playlose set it
 * back to 1. MoveTo shifts the object apart from the animation, so a caller asks for both. The two
 * phase routines end when their time is up, which lets the caller chain the next phase.
 */
#include "minigames/stop_and_go/StopGoCharacterRender.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(StopGoCharacterRender);

namespace {

/// The sparkles of the watcher's look.
constexpr int kWatchParticles = 7;
/// The turning sound ends as the watcher looks.
constexpr float kTurnSoundLead = 0.4f;

}  // namespace

// The sounds and the particles may be left out: they are checked for null before use. The skeleton
// is used unchecked by the Play methods, hence Required.
void StopGoCharacterRender::Describe(Schema<StopGoCharacterRender>& schema) {
    schema.Field("CharacterId", &StopGoCharacterRender::_characterId)
        .Field("countingObjects", &StopGoCharacterRender::_countingObjects)
        .Required("idleAnimation", &StopGoCharacterRender::_idleAnimation)
        .Field("moveAnimation", &StopGoCharacterRender::_moveAnimation)
        .Field("winAnimation", &StopGoCharacterRender::_winAnimation)
        .Field("loseAnimation", &StopGoCharacterRender::_loseAnimation)
        .Field("catchAnimation", &StopGoCharacterRender::_catchAnimation)
        .Field("countingAnimation", &StopGoCharacterRender::_countingAnimation)
        .Field("watchAnimation", &StopGoCharacterRender::_watchAnimation)
        .Field("watchingAnimation", &StopGoCharacterRender::_watchingAnimation)
        .Field("_walkSFX", &StopGoCharacterRender::_walkSFX)
        .Field("_turnAroundSFX", &StopGoCharacterRender::_turnAroundSFX)
        .Field("_countSFX", &StopGoCharacterRender::_countSFX)
        .Required("skeleton", &StopGoCharacterRender::_skeleton)
        .Field("watchParticles", &StopGoCharacterRender::_watchParticles);
}

// The rig is set before PlayInit, so that the idle animation starts on the skeleton's final rig.
// The id kept here is the voice that PlayCatched speaks with.
StopGoCharacterRender& StopGoCharacterRender::Initialize(Ref<Rig> rig,
                                                         VoiceExpressionManager::CharacterID characterId) {
    _characterId = characterId;
    if (rig && _skeleton) _skeleton->SetRig(rig);
    ChangeUISimbol("hand");
    PlayInit();
    return *this;
}

// A name that matches no object hides them all. Empty entries in the list are skipped.
void StopGoCharacterRender::ChangeUISimbol(std::string_view simbol) {
    for (const Ref<Object>& symbol : _countingObjects) {
        if (symbol) symbol->SetActive(symbol->Name() == simbol);
    }
}

void StopGoCharacterRender::PlayInit() { _skeleton->Play(0, _idleAnimation, /*loop=*/true); }

void StopGoCharacterRender::PlayCount() { _skeleton->Play(0, _countingAnimation, /*loop=*/true); }

void StopGoCharacterRender::PlayWatch() { _skeleton->Play(0, _watchAnimation); }

void StopGoCharacterRender::PlayStillWatching() { _skeleton->Play(0, _watchingAnimation, /*loop=*/true); }

void StopGoCharacterRender::Playlose() {
    if (_walkAS) _walkAS->Stop();
    // A figure that stood still was frozen.
    _skeleton->SetSpeed(1);
    _skeleton->Play(0, _loseAnimation);
}

void StopGoCharacterRender::PlayWin() {
    if (_walkAS) _walkAS->Stop();
    _skeleton->SetSpeed(1);
    _skeleton->Play(0, _winAnimation, /*loop=*/true);
}

void StopGoCharacterRender::PlayMove() {
    _skeleton->Play(0, _moveAnimation, /*loop=*/true);
    _skeleton->SetSpeed(1);
    // A figure with no walking sound still walks; only the audio below is left out.
    if (!_walkSFX) return;
    // Steps come again and again while a figure walks, so one source is kept and played again only
    // when it has fallen silent, for instance after PlayStand paused it. If no source was
    // returned, the next step asks for one again.
    if (!_walkAS) {
        _walkAS = wick::AudioCoreManager::Get()->PlaySoundAndGetSource(_walkSFX);
    } else if (!_walkAS->IsPlaying()) {
        _walkAS->Play();
    }
}

void StopGoCharacterRender::PlayCatched() {
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::FEAR, _characterId);
    _skeleton->Play(0, _catchAnimation);
    _skeleton->SetSpeed(1);
}

void StopGoCharacterRender::PlayStand() {
    // A rival's move ends with PlayStand even when that move was its way back after being caught.
    // Without this return, speed 0 would freeze the catch animation halfway.
    if (_skeleton->CurrentName() == _catchAnimation) return;
    if (_walkAS && _walkAS->IsPlaying()) _walkAS->Pause();
    // The animation stays on its track at speed 0, which holds the pose. Any method that animates
    // a figure after this must set the speed to 1 again.
    _skeleton->SetSpeed(0);
}

void StopGoCharacterRender::MoveTo(float x, float seconds, std::function<void()> onArrived) {
    // Two live tweens would both write x, so the old one goes first. The callback is attached to
    // the new tween alone.
    _move.Kill();
    _move = tween::MoveX(*this, GetObject(), x, seconds).Ease(Ease::Linear);
    if (onArrived) _move.OnComplete(std::move(onArrived));
}

void StopGoCharacterRender::PlaySound(const Ref<AudioClip>& clip) const {
    if (clip) wick::AudioCoreManager::Get()->PlaySound(clip);
}

// The symbols come at each quarter of the time, and the last quarter leads up to the turn. With a
// duration of 8, "1", "2" and "3" show at 2, 4 and 6 seconds, the turning sound plays at 7.6, and
// the routine ends at 8.
Routine StopGoCharacterRender::StartCountingPhase(float duration) {
    PlayCount();
    float waited = 0;
    for (const char* symbol : {"1", "2", "3"}) {
        co_await Seconds(duration / 4);
        waited += duration / 4;
        ChangeUISimbol(symbol);
        PlaySound(_countSFX);
    }
    // Below 1.6 seconds a quarter is shorter than the sound's lead, and the difference turns
    // negative. With a duration of 1, 0.75 is already waited, so the sound plays at once and the
    // last wait is 0.25: the total still holds.
    const float beforeTurn = std::max(duration - kTurnSoundLead - waited, 0.0f);
    co_await Seconds(beforeTurn);
    PlaySound(_turnAroundSFX);
    co_await Seconds(duration - waited - beforeTurn);
}

Routine StopGoCharacterRender::StartTurnArroundPhase(float duration) {
    ChangeUISimbol("hand");
    PlayWatch();
    PlayStillWatching();
    // The object is switched on before its Particles component is asked to emit. An object without
    // that component is just shown.
    if (_watchParticles) {
        _watchParticles->SetActive(true);
        if (const auto particles = _watchParticles->GetComponent<Particles>()) particles->Emit(kWatchParticles);
    }
    co_await Seconds(duration);
}

}  // namespace mimsy
