#pragma once

#include <unordered_map>

#include "WickFramework/effects/FXCoreManager.h"
#include "WickFramework/utilities/ObjectPool.h"

namespace mimsy {

/// The game's answer to a right or wrong move: the core's effects, with the common sounds, cheers and narrator's lines,
/// which rest for a second after each use. The main object holds one, so a scene needs none of its own.
class FXManager : public wick::FXCoreManager {
public:
    static void Describe(engine::Schema<FXManager>& schema);
    /// The first in the loaded scenes.
    static engine::Ref<FXManager> Get();

    void GameGoodStepFX(std::optional<engine::Vec2> position = {}, float particlesScale = 1, bool playNarration = false,
                        bool playCharacterSFX = true, bool uiParticles = false,
                        ParticlesRef overrideParticles = {}) override;
    /// With `force` it sounds even while the sounds rest. `uiParticles` draw over screen canvases.
    void ExtendedGameGoodStepFX(std::optional<engine::Vec2> position = {}, float particlesScale = 1,
                                bool playNarration = false, bool playCharacterSFX = true, bool force = false,
                                bool uiParticles = false, ParticlesRef overrideParticles = {});
    void GameWrongStepFX(bool playNarration = true, bool forceOffscreenCharacter = false) override;
    void ExtendedGameBadStepFX(bool playNarration = false, bool playCharacterSFX = true, bool showOverlay = true);
    void WrongOverlayFlash(bool playFX = true) override;
    void NarratorCheering() override;
    void NarratorWrong();

    void MergeParticles(engine::Vec2 position, bool playSFX = true);
    /// A pooled template plays at each activation, and must not remove itself.
    void CreateParticlePool(ParticlesRef particles, int initialSize);
    /// It goes back to its pool when it has played.
    ParticlesRef GetParticleFromPool(ParticlesRef particles, engine::Vec2 position);

protected:
    void OnCreate() override;

private:
    /// Each rest ends a second after it began, whatever began since.
    void Rest(bool FXManager::* isReady);
    engine::Routine ReleaseWhenDone(ParticlesRef particles, ParticlesRef instance);

    ParticlesRef _mergeParticles;
    std::unordered_map<ParticlesRef, wick::ObjectPool<ParticlesRef>> _particleSystemPools;
    /// These two are true while sounds, or the narrator, may be heard.
    bool _progressSFXCooldown = true;
    bool _narrationCooldown = true;
};

}  // namespace mimsy
