#pragma once

#include <vector>

#include "minigames/framework/GameControl.h"
#include "minigames/simple_maze/SimpleMazeModel.h"
#include "minigames/simple_maze/SimpleMazeView.h"

namespace engine {
class AudioClip;
class Camera;
class SpringJoint;
class TextAsset;
}  // namespace engine

namespace mimsy {

class MazeCreator;

/// A ball to pull through a maze of straight walls to the finish. The ball hangs on a spring whose other end, the
/// anchor, goes towards the finger but never further from the ball than `maxSpringDistance`: the ball follows the
/// finger by physics and the walls stop it. The mazes take turns from game to game by the preference "CurrentMaze".
class SimpleMazeControl : public GameControl<SimpleMazeModel, SimpleMazeView> {
public:
    static constexpr auto kCurrentMazeKey = "CurrentMaze";
    static constexpr auto kCompletedLevelKey = "CompletedLevel";

    static void Describe(engine::Schema<SimpleMazeControl>& schema);

    /// The ball has reached the finish.
    void FinishLab();
    /// Builds that maze of `levels` and puts the ball at its start.
    void SelectLevel(int level);

    int CurrentMazeId() const { return _currentMazeId; }
    int FinishedMazes() const { return conterMaze; }
    int NumIterations() const { return _numIterations; }
    /// A maze is built and the ball may be pulled.
    bool IsPlaying() const { return _playing; }
    engine::Ref<engine::Object> Ball() const { return player; }
    engine::Ref<engine::Object> Anchor() const { return springTransform; }
    engine::Ref<engine::Object> Finish() const { return finishPos; }
    engine::Ref<MazeCreator> Creator() const { return mazeCreator; }
    bool IsSpringOn() const;

protected:
    void OnValidate() override;
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnGameUpdate() override;
    void OnGameEnd() override;

private:
    void BuildLevel(int level);
    void PullBall();
    engine::Routine ShowHint();
    engine::Routine NextLevelRoutine();
    engine::Routine EndRoutine();

    int _numIterations = 1;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> finishPos;
    engine::Ref<engine::Object> springTransform;
    int conterMaze = 0;
    engine::Vec3 initialPos;
    std::vector<engine::Ref<engine::TextAsset>> levels;
    engine::Ref<MazeCreator> mazeCreator;
    float minSpringDistance = 0;
    float maxSpringDistance = 1;
    int _currentMazeId = 0;
    engine::Ref<engine::AudioClip> _pickSFX;

    engine::Ref<engine::SpringJoint> _spring;
    engine::Ref<engine::Camera> _camera;
    bool _playing = false;
    /// The finger that is down pressed on the game, not on the back button.
    bool _pulling = false;
};

}  // namespace mimsy
