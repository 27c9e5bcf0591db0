#pragma once

#include <string>
#include <vector>

#include "app/audio/VoiceExpressionManager.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Collider;
class Skeleton;
}  // namespace engine

namespace mimsy {

class ShortestPathControl;

/// A friend at the start of a path, who is picked with a tap and then walks the path to the finish line. The friend's
/// object stands on the path's object, feet on its points.
class ShortestPathCharacter : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<ShortestPathCharacter>& schema);

    /// At the start of path `id`, waiting to be picked.
    void Init(engine::Ref<ShortestPathControl> control, int id, engine::Vec2 position);
    /// Back at the start, idling, and ready for a tap.
    void ResetCharacter();

    /// Walks through the points at `walkingSpeed` units a second, then tells the control that it has arrived. Taps are
    /// not taken on the way.
    engine::Routine StartWalkingAnimation(std::vector<engine::Vec2> pathPoints, float walkingSpeed);
    /// Each of these stops the friend where it stands.
    void PlayIdleAnimation();
    void PlayWinAnimation();
    void PlayLooseAnimation();

    int Id() const { return _id; }
    VoiceExpressionManager::CharacterID Voice() const { return CharacterID; }
    engine::Vec2 InitialPosition() const { return _initialPosition; }
    bool TakesTaps() const;
    engine::Ref<engine::Skeleton> Picture() const { return _skeleton; }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnColliderClick() override;

private:
    void PlayOnceThenIdle(const std::string& animation);
    void FaceTowards(engine::Vec2 to);

    int _id = 0;
    VoiceExpressionManager::CharacterID CharacterID = VoiceExpressionManager::CharacterID::NOTSET;
    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<ShortestPathControl> _shortestPathControl;
    std::string _walkAnimation;
    std::string _idleAnimation;
    std::string _winAnimation;
    std::string _looseAnimation;
    engine::Ref<engine::AudioClip> _tapSFX;
    engine::Vec2 _initialPosition{};
    engine::Ref<engine::Collider> _collider;
    /// Where each idle begins: decoration, so it draws from a stream of its own and leaves the paths' alone.
    engine::RandomStream _idlePhases;
};

}  // namespace mimsy
