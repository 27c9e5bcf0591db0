#pragma once

#include "app/audio/VoiceExpressionManager.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rig;
class Skeleton;
}  // namespace engine

namespace mimsy {

/// One figure of the race: Mimsy, a rival or the watcher. It plays the animations and sounds that the view asks for,
/// and the watcher's phases, showing its symbols over its head.
class StopGoCharacterRender : public engine::Component {
public:
    static void Describe(engine::Schema<StopGoCharacterRender>& schema);

    /// Without a rig the figure keeps its own. Returns itself.
    StopGoCharacterRender& Initialize(engine::Ref<engine::Rig> rig, VoiceExpressionManager::CharacterID characterId);
    /// Shows the symbol of that name alone: "1", "2", "3" or "hand".
    void ChangeUISimbol(std::string_view simbol);

    void PlayInit();
    void PlayCount();
    void PlayWatch();
    void PlayStillWatching();
    void Playlose();
    void PlayWin();
    void PlayMove();
    void PlayCatched();
    /// Freezes where it is, as still as a statue, unless it is being caught.
    void PlayStand();

    /// The x tween of a move, which replaces the one under way.
    void MoveTo(float x, float seconds, std::function<void()> onArrived = {});

    /// The watcher's phases, each of `duration` seconds.
    engine::Routine StartCountingPhase(float duration);
    engine::Routine StartTurnArroundPhase(float duration);

    engine::Ref<engine::Skeleton> GetSkeleton() const { return _skeleton; }
    VoiceExpressionManager::CharacterID Id() const { return _characterId; }

private:
    void PlaySound(const engine::Ref<engine::AudioClip>& clip) const;

    VoiceExpressionManager::CharacterID _characterId = VoiceExpressionManager::CharacterID::NOTSET;
    std::vector<engine::Ref<engine::Object>> _countingObjects;
    std::string _idleAnimation;
    std::string _moveAnimation;
    std::string _winAnimation;
    std::string _loseAnimation;
    std::string _catchAnimation;
    std::string _countingAnimation;
    std::string _watchAnimation;
    std::string _watchingAnimation;
    engine::Ref<engine::AudioClip> _walkSFX;
    engine::Ref<engine::AudioClip> _turnAroundSFX;
    engine::Ref<engine::AudioClip> _countSFX;
    /// Made on the first step. Absent while effects are muted.
    engine::Ref<engine::AudioSource> _walkAS;
    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<engine::Object> _watchParticles;
    engine::Tween _move;
};

}  // namespace mimsy
