/*
 * Adds sounds, narration and pooled particles to the step effects of the base class. Two flags,
 * one for step sounds and one for narration, limit how often these play: true means ready, and
 * Rest clears a flag for a second. Particles come from a pool kept for each prefab, and a routine
 * hands them back once they stop playing.
 */
#include "app/effects/FXManager.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FXManager);

namespace {

constexpr float kRestSeconds = 1;
constexpr int kMergePoolSize = 3;
constexpr int kUsualPoolSize = 5;

// Dereferences both the audio manager and its library, so both must exist before an effect asks
// for a sound.
const CommonSoundsAudioLibrary& Sounds() { return *AudioManager::Get()->CommonSounds; }

}  // namespace

void FXManager::Describe(Schema<FXManager>& schema) {
    schema.Extends<FXCoreManager>().Field("_mergeParticles", &FXManager::_mergeParticles);
}

Ref<FXManager> FXManager::Get() { return Scenes::FindFirst<FXManager>(); }

void FXManager::OnCreate() {
    FXCoreManager::OnCreate();
    // Made here, the merge pool gets size 3; if it were left to GetParticleFromPool it would get
    // 5.
    if (_mergeParticles) CreateParticlePool(_mergeParticles, kMergePoolSize);
}

void FXManager::GameGoodStepFX(std::optional<Vec2> position, float particlesScale, bool playNarration,
                               bool playCharacterSFX, bool uiParticles, ParticlesRef overrideParticles) {
    ExtendedGameGoodStepFX(position, particlesScale, playNarration, playCharacterSFX, /*force=*/false, uiParticles,
                           overrideParticles);
}

void FXManager::ExtendedGameGoodStepFX(std::optional<Vec2> position, float particlesScale, bool playNarration,
                                       bool playCharacterSFX, bool force, bool uiParticles,
                                       ParticlesRef overrideParticles) {
    FXCoreManager::GameGoodStepFX(position, particlesScale, playNarration, playCharacterSFX, uiParticles,
                                  overrideParticles);
    // The base effect above has already run, so the rest period silences only the sounds. From a
    // ready state, unforced calls at 0, 0.4 and 1.2 seconds are heard at 0 and 1.2.
    if (!_progressSFXCooldown && !force) return;
    Sounds().GameGoodStep.Play();
    if (playCharacterSFX) Sounds().RandomCharacterCheering().Play();
    Rest(&FXManager::_progressSFXCooldown);
}

void FXManager::GameWrongStepFX(bool playNarration, bool forceOffscreenCharacter) {
    FXCoreManager::GameWrongStepFX(playNarration, forceOffscreenCharacter);
    Sounds().GameBadStep.Play();
}

void FXManager::ExtendedGameBadStepFX(bool playNarration, bool playCharacterSFX, bool showOverlay) {
    if (showOverlay) WrongOverlayFlash(true);
    // Shares its flag with good steps, so a character's reaction is also skipped just after a
    // cheer.
    if (playCharacterSFX && _progressSFXCooldown) {
        Sounds().RandomCharacterWrongCheering().Play();
        Rest(&FXManager::_progressSFXCooldown);
    }
    // Names the base version because this class's override would play GameBadStep itself, which
    // the overlay flash may already have done.
    FXCoreManager::GameWrongStepFX(playNarration, false);
    if (playNarration) After(*this, Seconds(kNarratorDelay), [this] { NarratorWrong(); });
}

void FXManager::WrongOverlayFlash(bool playFX) {
    FXCoreManager::WrongOverlayFlash(playFX);
    if (playFX) Sounds().GameBadStep.Play();
}

void FXManager::NarratorCheering() {
    // Narration has its own flag, shared by praise and correction, so step sounds do not hold it
    // back.
    if (_narrationCooldown) Sounds().RandomGoodStepNarration().PlayAsNarration();
    Rest(&FXManager::_narrationCooldown);
}

void FXManager::NarratorWrong() {
    if (_narrationCooldown) Sounds().RandomBadStepNarration().PlayAsNarration();
    Rest(&FXManager::_narrationCooldown);
}

// The member pointer selects which flag to rest, so that both use the same timing code.
void FXManager::Rest(bool FXManager::* isReady) {
    this->*isReady = false;
    After(*this, Seconds(kRestSeconds), [this, isReady] { this->*isReady = true; });
}

void FXManager::MergeParticles(Vec2 position, bool playSFX) {
    // Returns before the sound too, so a missing prefab makes the whole effect silent.
    if (!_mergeParticles) return Log::Warning("Please add merge particles prefab to the FxManager");
    GetParticleFromPool(_mergeParticles, position);
    if (playSFX) Sounds().MergeItem.Play();
}

void FXManager::CreateParticlePool(ParticlesRef particles, int initialSize) {
    // The callbacks outlive this call, so they hold the prefab by value. Instances are created
    // under this manager's object, switched on when taken and off when released.
    wick::ObjectPool<ParticlesRef> pool([this, particles] { return Instantiate(particles, Ref(&GetObject())); },
                                        [](const ParticlesRef& taken) { taken->GetObject().SetActive(true); },
                                        [](const ParticlesRef& released) { released->GetObject().SetActive(false); },
                                        [](const ParticlesRef& spare) { spare->GetObject().Destroy(); }, initialSize);
    _particleSystemPools.insert_or_assign(particles, std::move(pool));
}

Ref<Particles> FXManager::GetParticleFromPool(ParticlesRef particles, Vec2 position) {
    // Pools are keyed by the prefab, not by the instance, so the first request for a new prefab
    // makes its pool.
    if (!_particleSystemPools.contains(particles)) CreateParticlePool(particles, kUsualPoolSize);
    const ParticlesRef instance = _particleSystemPools.at(particles).Get();
    instance->GetObject().SetPosition(position);
    // The return to the pool is arranged here, so callers need not release the instance they get.
    StartRoutine(ReleaseWhenDone(particles, instance));
    return instance;
}

Routine FXManager::ReleaseWhenDone(ParticlesRef particles, ParticlesRef instance) {
    // The reference is tested on each check because the instance may be destroyed while it plays.
    // The wait then ends, and nothing is put back into the pool.
    co_await While([instance] { return instance && instance->IsPlaying(); });
    if (instance && !instance->IsBeingDestroyed()) _particleSystemPools.at(particles).Release(instance);
}

}  // namespace mimsy
