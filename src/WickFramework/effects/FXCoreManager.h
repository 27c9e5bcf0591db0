#pragma once

#include <optional>

#include "WickFramework/effects/IReactingCharacter.h"
#include "engine/scene/Component.h"

namespace engine {
class Particles;
class SpriteRenderer;
}  // namespace engine

namespace wick {

enum class OffCharacterPosition { LEFT, CENTER, RIGHT };
ENGINE_ENUM(OffCharacterPosition, LEFT, CENTER, RIGHT);

/// The answer to a step of a game: particles, a flash of colour and the characters' reactions. It makes no sound: a
/// game adds that by overriding. Positions are in the world, and particle templates must remove themselves.
class FXCoreManager : public engine::Component {
public:
    using ParticlesRef = engine::Ref<engine::Particles>;
    using CharacterRef = engine::Ref<IReactingCharacter>;

    static void Describe(engine::Schema<FXCoreManager>& schema);
    /// The one created last, or else the first in the loaded scenes.
    static engine::Ref<FXCoreManager> Get();

    /// The templates of these two need a ParticleCollision. The callback is dropped with its owner.
    ParticlesRef SpawnCurrencyParticles(const Entity& owner, int amount, ParticlesRef particles,
                                        engine::Vec2 worldPosition, std::function<void()> onParticlesReachTarget);
    ParticlesRef SpawnXPParticles(const Entity& owner, engine::Vec2 worldPosition,
                                  std::function<void()> onParticlesReachTarget);

    virtual void WinParticlesBurst(engine::Vec2 position, bool playSFX = true, ParticlesRef overrideParticles = {});
    virtual void SmallProgressParticles(engine::Vec2 position, bool playSFX = true, float scale = 1,
                                        bool uiParticles = false, ParticlesRef overrideParticles = {});
    virtual void WrongOverlayFlash(bool playSFX = true);
    virtual void WinOverlayFlash(bool playSFX = true);

    /// No position means the origin.
    virtual void GameGoodStepFX(std::optional<engine::Vec2> position = {}, float particlesScale = 1,
                                bool narratorCheering = false, bool characterCheering = true, bool uiParticles = false,
                                ParticlesRef overrideParticles = {});
    virtual void GameWrongStepFX(bool playNarration = true, bool forceOffscreenCharacter = false);
    virtual void GamePhaseCompletedFX(bool forceOffscreenCharacter = false);
    virtual void SetOffscreenCharacterPosition(OffCharacterPosition /*pos*/) {}
    virtual void GameWin(float particlesSize = 1);
    virtual void GameLost() { TriggerLoseAnimation(); }
    virtual void NarratorCheering() {}

    /// One who is added twice reacts twice.
    virtual void AddCurrentCharacter(CharacterRef character) { _activeCharacters.push_back(character); }
    virtual void RemoveCurrentCharacter(CharacterRef character);
    virtual void DoCharacterGoodStepAnimation(bool forceOffscreenCharacter = false);
    virtual void TriggerWinAnimation();
    virtual void TriggerWrongAnimation(bool forceOffscreenCharacter = false);
    virtual void TriggerLoseAnimation();

protected:
    /// The wait between a step and the narrator's word on it, in seconds.
    static constexpr float kNarratorDelay = 0.5f;

    void OnCreate() override;

    bool IsCheeringOnCooldown() const { return _cheeringCooldown.IsRunning(); }

private:
    ParticlesRef Spawn(ParticlesRef particles, engine::Vec2 position);
    engine::Routine Flash(engine::Color color, float timeFactor, float alphaFactor);
    void CheerSoon();
    std::vector<CharacterRef> OnScreen();
    /// Those on screen, or for want of any the companion off it.
    std::vector<CharacterRef> Audience();

    inline static engine::Ref<FXCoreManager> _instance;

    ParticlesRef _xpParticles;
    ParticlesRef _progressParticlesUI;
    ParticlesRef _progressParticlesIngame;
    engine::Color _winOverlayColor;
    engine::Color _wrongOverlayColor;
    engine::Ref<engine::SpriteRenderer> _colorOverlay;
    float _maxOverlayAlpha = 1;
    CharacterRef _offScreenCharacter;

    engine::RoutineHandle _cheeringCooldown;
    std::vector<CharacterRef> _activeCharacters;
};

}  // namespace wick
