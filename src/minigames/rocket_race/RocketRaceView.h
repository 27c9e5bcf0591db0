#pragma once

#include <string>
#include <vector>

#include "minigames/framework/GameView.h"

namespace engine {
class AudioClip;
class Camera;
class Puppet;
}  // namespace engine

namespace mimsy {

class NewRocketRaceControl;
class RocketRaceModel;

/// The sky of the race: the rival, the obstacles and power-ups that come in from the right, the finish that comes in
/// near the end, and the arrows that point at the rival while it is out of sight.
class RocketRaceView : public GameView {
public:
    static void Describe(engine::Schema<RocketRaceView>& schema);

    void Init(NewRocketRaceControl& control, RocketRaceModel& model);
    void StartGame() override;

    /// The rival comes in beside Fluffin, bobbing up and down.
    void OnPlayButton();
    /// Each frame: the next obstacle or power-up, when it is due and the finish is not in yet.
    void SpawnObstaclesAndPowerUps();
    /// Each frame: brings the finish in once the race is nearly flown.
    void CheckFinalZone();
    /// Each frame: an arrow at the edge of the screen, level with the rival, while it is out of sight.
    void UpdateEnemyIndicators();
    /// Each frame: the rival drifts right, gaining on Fluffin, at a speed that eases towards this one.
    void MoveEnemyRightContinuous(float speedPerSecond);
    /// A power-up sends the rival back by `distance` over `duration`.
    void EnemyBustEffect(float distance, float duration);
    void CancelEnemyBustTween();
    /// The rival flies off to the finish. True when it was behind Fluffin at that moment.
    bool WinOrLoseCondition();
    /// The rival has gained all that it can: it is at its right-hand limit, where it has won.
    bool HasEnemyFinished() const;

    void SetPlayerAnimation(const std::string& animationName, bool loop);
    void SetEnemyAnimation(const std::string& animationName, bool loop);
    void MoveEnemy(engine::Vec2 pos, float time);

    bool FinalZoneSpawned() const { return _finalZoneSpawned; }
    bool IsEnemyAnimated() const { return _enemyIsAnimated; }
    bool IdleAnimation() const { return idleAnimation; }
    void SetIdleAnimation(bool idle) { idleAnimation = idle; }
    engine::Ref<engine::Object> Enemy() const { return _enemy; }
    engine::Ref<engine::Object> LeftIndicator() const { return _leftIndicator; }
    engine::Ref<engine::Object> RightIndicator() const { return _rightIndicator; }
    engine::Ref<engine::Puppet> PlayerSkeleton() const { return _playerSkeleton; }

private:
    void SpawnOne(const engine::Ref<engine::Object>& original, engine::Vec3 position);
    engine::Routine UnregisterObjectAndDestroyAfterTime(engine::Ref<engine::Object> obj, float seconds);
    float LeftLimit() const;
    float RightLimit() const;

    engine::Ref<engine::Object> _enemy;
    std::vector<engine::Ref<engine::Object>> _objectsToSpawn;
    engine::Ref<engine::Object> _transformToSpawnObjects;
    engine::Ref<engine::Object> _finalZone;
    engine::Ref<engine::Object> _finalZoneSpawnTransform;
    /// Where copies go: their scrolling is in its frame.
    engine::Ref<engine::Object> _spawnParent;
    int _timeBetweenSpawns = 3;
    /// How far up or down of the spawn point a copy may come in.
    float _spawnSpread = 1.5f;

    engine::Ref<engine::Object> _leftIndicator, _rightIndicator;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Puppet> _playerSkeleton, _enemySkeleton;
    engine::Ref<engine::Object> _maximumLeftEnemyPosition, _maximumRightEnemyPosition;
    int _enemyOscillationAmplitude = 3;
    float _enemyOscillationDuration = 4;
    float _currentTime = 0;
    NewRocketRaceControl* _control = nullptr;
    RocketRaceModel* _model = nullptr;

    float _currentEnemySpeed = 0, _targetEnemySpeed = 0, _enemySpeedVelocity = 0;
    float _enemySmothStopTime = 0.3f;

    bool _finalZoneSpawned = false;
    int _spawnIndex = 0;
    bool idleAnimation = true;
    bool _enemyIsAnimated = true;
    engine::Ref<engine::AudioClip> _enemyHappySFX;
};

}  // namespace mimsy
