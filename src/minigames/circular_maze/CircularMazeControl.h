#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "minigames/circular_maze/CircularMazeModel.h"
#include "minigames/circular_maze/CircularMazeView.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/SoundLoop.h"

namespace engine {
class AudioClip;
class AudioSource;
class Body;
class Camera;
class Sprite;
}  // namespace engine

namespace wick {
class InGameCharacter;
}  // namespace wick

namespace mimsy {

class CircularMazeBall;

/// Round mazes, one after another, each with the balls at its centre. A finger turns the maze about its centre, the
/// balls roll out by themselves, and when the last one is out the next maze comes. Each maze is used once; after the
/// last one the game ends. The touch area is the collider on the control's own object.
class CircularMazeControl : public GameControl<CircularMazeModel, CircularMazeView>, public engine::PressListener {
public:
    static void Describe(engine::Schema<CircularMazeControl>& schema);

    /// A ball was caught by the exit. The last one ends the maze.
    void BallExit();

    /// Whether a finger may turn the maze now: from when a maze is set out until its last ball is out.
    bool CanMove() const { return _canMove; }
    int Iteration() const { return _iteration; }
    int NumIterations() const { return _numIterations; }
    int ExitedBalls() const { return _exitedBalls; }
    const std::vector<engine::Ref<CircularMazeBall>>& Balls() const { return _poolBalls; }
    /// The maze being played, or empty between mazes.
    engine::Ref<engine::Object> Walls() const { return _walls; }
    engine::Ref<engine::Body> WallsBody() const { return _wallsRigidBody; }
    /// Empty while effects are muted.
    engine::Ref<engine::AudioSource> TurningSound() const { return _dragMazeAS.Source(); }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnGameInitialized() override;
    void OnColliderPress() override;
    void OnColliderRelease() override;

private:
    void OnPhysicsStep() override;

    engine::Routine NewLevel(float delay);
    engine::Routine EndGame();
    void MakeBalls();
    void SetOutMaze();
    void StopMaze();
    void FollowFinger();
    void SoundTurning();
    /// Of the finger about the maze's centre, in degrees clockwise from straight up.
    float FingerAngle();

    float _startAngle = 0;
    std::vector<engine::Ref<engine::Object>> _levelTemplates;
    std::vector<engine::Ref<engine::Sprite>> _ballsSprites;
    engine::Ref<CircularMazeBall> _ballTemplate;
    int _ballsNumber = 10;
    engine::Ref<engine::Object> _mazeParent;
    engine::Ref<engine::Object> _ballCreationPosition;
    int _numIterations = 0;
    int _iteration = 0;
    /// Beside the maze, where they cheer on their own.
    engine::Ref<wick::InGameCharacter> _character1, _character2;
    engine::Ref<engine::AudioClip> _dragMazeSFX;

    std::vector<engine::Ref<CircularMazeBall>> _poolBalls;
    int _exitedBalls = 0;
    engine::Ref<engine::Object> _walls;
    engine::Ref<engine::Body> _wallsRigidBody;
    bool _dragging = false;
    float _oldAngle = 0;
    engine::Ref<engine::Camera> _cam;
    SoundLoop _dragMazeAS;
    bool _canMove = false;
};

}  // namespace mimsy
