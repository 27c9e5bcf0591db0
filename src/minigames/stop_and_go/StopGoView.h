#pragma once

#include "app/audio/VoiceExpressionManager.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/framework/GameView.h"

namespace engine {
class Rig;
}

namespace mimsy {

class StopGoCharacterRender;

/// The lanes with Mimsy and her rivals walking towards the watcher, who counts with its back turned and then looks.
class StopGoView : public GameView {
public:
    static void Describe(engine::Schema<StopGoView>& schema);

    /// Spawns the racers on their lanes.
    void Initialize(int numRivals);
    void StartGame() override;

    /// The watcher's phases; `onComplete` runs at the end of each. A phase replaces the one under way.
    void StartCounting(float duration, std::function<void()> onComplete);
    void TurnArround(float duration, std::function<void()> onComplete);
    /// Freezes the watcher where it is.
    void StopPhase() { _phaseRoutine.Stop(); }

    /// Progress is 0 at the start and 1 at the finish. A racer that is not ok was caught.
    void UpdatePlayerPosition(float progress, bool isOk);
    /// `index` counts the rivals from 0.
    void UpdateRivalPosition(int index, float progress, bool isOk);
    void PlayerStands();

    void RotateLever(float rotationTime);
    void ReturnLeverToInitialRotation();
    engine::Routine TryRotatelever();

    void SetPlayerAnimation(bool win);
    void ActivatePlayerArrow(bool activate);

    engine::Vec2 HandPosition() const;
    engine::Ref<StopGoCharacterRender> Player() const { return _playerRender; }
    engine::Ref<StopGoCharacterRender> Observer() const { return _observerRender; }
    const std::vector<engine::Ref<StopGoCharacterRender>>& Rivals() const { return _enemyRenders; }

protected:
    void OnUpdate() override;

private:
    void SpawnCharacters(int numRivals);
    engine::Routine RunPhase(engine::Routine phase, std::function<void()> onComplete);
    float RivalStartX(int index) const;

    engine::Ref<engine::Object> _handPosition;
    engine::Ref<StopGoCharacterRender> _playerPrefab;
    engine::Ref<StopGoCharacterRender> _enemyPrefab;
    std::vector<engine::Ref<engine::Rig>> _enemySkeletons;
    std::vector<VoiceExpressionManager::CharacterID> _enemyIds;
    engine::Ref<StopGoCharacterRender> _observerRender;
    engine::Ref<engine::Object> _bird;
    engine::Ref<engine::Object> _lever;
    engine::Ref<engine::Object> _playerArrow;
    engine::Ref<engine::Object> _startPoint;
    engine::Ref<engine::Object> _endPoint;
    engine::Ref<engine::Object> _maxHeightPoint;
    engine::Ref<engine::Object> _minHeightPoint;
    engine::Ref<engine::Object> _spawnArea;
    float _animationTime = 0.3f;
    float _rivalAnimationTime = 0.6f;
    float _spacing = 0.1f;
    std::vector<engine::Ref<engine::Object>> _pathLines;

    std::vector<engine::Ref<StopGoCharacterRender>> _enemyRenders;
    engine::RoutineSlot _phaseRoutine;
    engine::Ref<StopGoCharacterRender> _playerRender;
    float _leverStartRotation = 0;
    engine::Tween _leverTween;
};

}  // namespace mimsy
