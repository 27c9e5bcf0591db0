#pragma once

#include <unordered_map>

#include "minigames/framework/GameView.h"

namespace engine {
class Puppet;
}

namespace mimsy {

class CounterRender;
class ElementsConfiguration;

/// The track with its two racers, and the board below it.
///
/// The fields named after Mimsy are the child's side, which speaks with Hopsy's voice, and the other way round. A
/// racer's "box" is the mount that it rides, and is placed under the racer's object.
class CamelRaceView : public GameView {
public:
    static void Describe(engine::Schema<CamelRaceView>& schema);

    void StartGame() override { _activeCoroutines.clear(); }
    void EndGame() override { engine::Destroy(_gameProgressInstance); }

    /// Builds the board.
    void SpawnAndConfigureScene();
    /// Sets off the pieces that move.
    void MoveElements();

    /// Progress is 0 at the start and 1 at the finish. These throw when the racer or an end of the track is missing.
    void UpdatePlayerPosition(float playerProgress);
    void UpdateRivalPosition(float rivalProgress);

    void OnScoreBall(int score, int /*totalScore*/, engine::Vec2 position) { ScoreFX(score, position); }
    void ScoreFX(int points, engine::Vec2 position);
    /// Shows who won. A tie goes to the child.
    engine::Routine EndGameRoutine();

    /// The children cannot read numbers, so the track is the only display of the score.
    void InitializeCounterPoints() {}
    void UpdateUI(int /*totalPoints*/) {}

protected:
    void OnStart() override;

private:
    struct Racer;

    Racer Player() const;
    Racer Rival() const;
    void StartMoving(const Racer& racer, float targetProgress);
    engine::Routine MoveSmoothly(Racer racer, float targetX);

    engine::Ref<CounterRender> _counterPrefab;
    engine::Ref<engine::Puppet> _hopsySkeleton;
    engine::Ref<engine::Puppet> _hopsyBoxSkeleton;
    engine::Ref<engine::Puppet> _mimsySkeleton;
    engine::Ref<engine::Puppet> _mimsyBoxSkeleton;
    engine::Ref<engine::Object> _startPoint;
    engine::Ref<engine::Object> _endPoint;
    engine::Ref<ElementsConfiguration> _levelPrefab;
    std::vector<engine::Ref<engine::AudioClip>> _carWheelsSFXs;
    float _animationDuration = 1;
    float _endTime = 2.5f;
    engine::Ref<CounterRender> _counterRender;
    engine::Ref<engine::Object> _gameProgressInstance;

    engine::Ref<ElementsConfiguration> _gameElements;
    float _playerTotalProgress = 0;
    float _rivalTotalProgress = 0;
    /// Each racer's move.
    std::unordered_map<engine::Ref<engine::Object>, engine::RoutineSlot> _activeCoroutines;
    bool _isGameFinished = false;
};

}  // namespace mimsy
