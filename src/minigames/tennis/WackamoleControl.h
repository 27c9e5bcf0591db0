#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"
#include "minigames/tennis/WackamoleModel.h"
#include "minigames/tennis/WackamoleView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Puppet;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class GoalPoint;
class ProgressbarRender;

/// Tennis returns: targets pop up one by one on a circle round Pupcake. A tap on one in time sends Pupcake to return
/// its ball; one left to run out lets a ball fly past. Five returns win, and `_maxfails` balls past lose. Play begins
/// when the scene calls StartGame.
class WackamoleControl : public GameControl<WackamoleModel, WackamoleView> {
public:
    static void Describe(engine::Schema<WackamoleControl>& schema);

    using GameControlBase::StartGame;
    /// Content binds it to the moment when play begins.
    void StartGame();
    /// A target was pressed.
    void ClickGoalPoint(engine::Ref<GoalPoint> goalPoint);
    /// A target's time ran out.
    void GoalPointTimeout(engine::Ref<GoalPoint> goalPoint);
    /// Decides the game, the first time only, and ends it.
    void End(bool win);
    /// The pool's next target, round and round.
    engine::Ref<GoalPoint> GetNextPoint();

    /// The ticking of a target that is about to be missed. Silent once the game is decided.
    void PlayTicking();
    void StopTicking();
    /// Empty while the sound is off.
    engine::Ref<engine::AudioSource> TictacSource() const { return _tictacSource; }

    /// Set at the fifth return or at the last miss; from then on, presses and misses are not heard.
    bool GameFinished() const { return _gameFinished; }
    /// Decided by the misses.
    bool IsLost() const { return _lost; }
    int Returns() const { return _currentIteration; }
    int Fails() const { return _fails; }
    int MaxFails() const { return _maxfails; }
    const std::vector<engine::Ref<GoalPoint>>& Pool() const { return _poolGoalPoints; }
    engine::Ref<engine::Object> Character() const;

protected:
    void OnCreate() override;
    void OnValidate() override;

private:
    engine::Routine SpawnRoutine();
    void SpawnGoalPoint();
    engine::Routine ClickGoalAnimation(engine::Ref<GoalPoint> goalPoint);
    engine::Routine CheckBallHeight(engine::Ref<GoalPoint> goalPoint);
    engine::Routine GoalPointTimeoutRoutine(engine::Ref<GoalPoint> goalPoint);
    engine::Routine SpawnBall(engine::Vec2 goalPos, int index, bool goalkeeper);
    /// The first decision holds: false when the game was decided already. Stops the targets and the ticking.
    bool Decide();
    void HideTargets();
    engine::Vec2 Centre() const;

    int _currentIteration = 0;
    int _iterations = 5;
    float _goalTime = 1;
    engine::Ref<GoalPoint> _goalPointTemplate;
    engine::Ref<engine::Object> _ballTemplate;
    float _spawnTime = 2;
    /// In degrees: x the upper bound and y the lower one.
    engine::Vec2 _angle{0, 0};
    /// In degrees, where no target is shown: x the upper bound and y the lower one.
    engine::Vec2 _blockAngles{0, 0};
    engine::Ref<engine::SpriteRenderer> _bracket;
    engine::Ref<engine::SpriteRenderer> _goalArea;
    engine::Ref<engine::Puppet> _characterSelected;
    engine::Ref<engine::Object> _fatalGoalPointer;
    int _maxfails = 0;
    int _maxPool = 7;
    /// Where a returned ball flies to, for the high, middle and low band.
    std::vector<engine::Ref<engine::Object>> _leftSide, _rightSide;
    engine::Ref<ProgressbarRender> _progressBar;
    int _indexPool = 0;
    std::vector<engine::Ref<GoalPoint>> _poolGoalPoints;
    int _fails = 0;
    float _radius = 0;
    std::vector<engine::Ref<engine::Object>> _balls;
    int _indexBallList = 0;
    bool _enabledHand = true;
    engine::Ref<engine::AudioClip> _throw, _goalP, _boing, _tictac;
    float _yMiddleUp = 0.5f;
    float _yMiddleBottom = -0.5f;
    engine::Ref<engine::AudioSource> _tictacSource;
    engine::Vec2 _initCharacterPos{0};
    bool _gameFinished = false;
    bool _lost = false;
    bool _ended = false;
    engine::RoutineHandle _spawnRoutine;
    /// The height band of the last tapped target: 1 high, 2 middle, 3 low.
    int _number = 2;
    std::string _side = "left";
    StepBar _bar;
};

}  // namespace mimsy
