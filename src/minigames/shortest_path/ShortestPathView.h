#pragma once

#include <optional>
#include <vector>

#include "app/audio/VoiceExpressionManager.h"
#include "minigames/framework/GameView.h"
#include "minigames/kit/SoundLoop.h"
#include "minigames/shortest_path/ShortestPathModel.h"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
}  // namespace engine

namespace mimsy {

class ShortestPathCharacter;
class ShortestPathControl;
class ShortestPathLineRender;

/// The paths of a round and the friends who walk them. Each path is drawn on its own grid, shifted a little from the
/// one before so that paths over the same cells run side by side, and all of them end on one finish line.
class ShortestPathView : public GameView {
public:
    static void Describe(engine::Schema<ShortestPathView>& schema);

    void StartGame() override;
    void EndGame() override;
    void Init(engine::Ref<ShortestPathControl> control) { _control = control; }

    /// Draws every path of the round in its own style, with a friend at its start.
    void DrawPaths(const std::vector<ShortestPathModel::Path>& paths);
    /// Takes the round away, friends and all.
    void Clean();

    /// Every friend sets off along its path at once.
    void StartWalkingAnimation();
    void StopWalkingAnimations();
    /// Every friend back at the start of its path.
    void ResetCharacters();
    /// The round is over: the friend that was tapped cheers or is sorry, and the others stop where they are.
    void SetFinishAnimation(int selectedCharacterId, bool win, VoiceExpressionManager::CharacterID voice);

    engine::Vec2 GetCharacterPosition(int characterId) const;
    const std::vector<engine::Ref<ShortestPathCharacter>>& Characters() const { return _characters; }
    /// The points of each path in the world, from the friend's feet to the finish line.
    std::vector<engine::Vec2> PathInWorld(int index) const;
    bool IsWalking() const;
    engine::Ref<ShortestPathLineRender> Line(int index) const { return _pathsSegments.at(index).front(); }
    /// The patter of the walk, while it is heard.
    engine::Ref<engine::AudioSource> WalkingSound() const { return _walking.Source(); }

protected:
    void OnValidate() override;
    void OnDisable() override { _walking.Stop(); }

private:
    std::vector<engine::Vec2> DrawPath(const ShortestPathModel::Path& path, const engine::Ref<engine::Object>& parent,
                                       int style, engine::Vec2 offset);
    /// The paths of a new round roll out from the friends to the finish line.
    engine::Routine Unroll();
    engine::Routine SayHowItWent(int selectedCharacterId, bool win, VoiceExpressionManager::CharacterID voice);

    engine::Ref<engine::Object> _gameContainer;
    engine::Ref<engine::Object> _linePrefab;
    std::vector<engine::Color> _pathColors;
    std::vector<engine::Ref<engine::Material>> _pathMaterials;
    float _pathSegmentLength = 1;
    engine::Vec2 _pathsOffsetFactor{0.5f, 0.5f};
    /// Stands on the finish line once the first path is drawn: the flags that mark it.
    engine::Ref<engine::Object> _walkEndPoint;
    std::vector<engine::Ref<engine::Object>> _characterPrefabs;
    float _characterSpeed = 3;
    engine::Ref<ShortestPathControl> _control;
    /// The patter of feet while the friends walk, the paths of a new round rolling out, and the friends going back.
    engine::Ref<engine::AudioClip> _walkSFX;
    engine::Ref<engine::AudioClip> _drawSFX;
    engine::Ref<engine::AudioClip> _resetSFX;

    std::vector<engine::Ref<ShortestPathCharacter>> _characters;
    std::vector<std::vector<engine::Ref<ShortestPathLineRender>>> _pathsSegments;
    std::vector<engine::Ref<engine::Object>> _paths;
    std::vector<std::vector<engine::Vec2>> _pathsPoints;
    std::vector<engine::RoutineSlot> _walkingCoroutines;
    engine::RoutineSlot _unrolling;
    /// The finish line of every path, taken from the first one ever drawn.
    std::optional<float> _commonFinalX;
    SoundLoop _walking;
};

}  // namespace mimsy
