#pragma once

#include <string>
#include <vector>

#include "minigames/draw_path/DrawPathModel.h"
#include "minigames/draw_path/DrawPathView.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class CharacterMovement;
class GarbageEndBuilding;
class PathDrawer;
class PlatformMaker;
class ProgressbarRender;

/// Draw a road from platform to platform and the truck drives along it. A truck that stalls, tumbles or falls goes
/// back to its last platform for another try; after the last round the road to the depot draws itself.
class DrawPathControl : public GameControl<DrawPathModel, DrawPathView> {
public:
    static void Describe(engine::Schema<DrawPathControl>& schema);

    /// The ending has begun.
    bool GameFinished() const { return _gameFinished; }
    /// The truck is being put back after a fall.
    bool AnimatingStuck() const { return _animatingStuck; }
    int RoundsCompleted() const { return _roundsCompleted; }
    int NumRounds() const { return _numRounds; }
    engine::Vec2 LastCheckPoint() const { return _lastCheckPoint; }

protected:
    void OnGameStart() override;

private:
    void DisplayTutorial();
    void OnPlayerFinishedDrawing();
    void OnReachedRoundGoal(engine::Vec2 checkPointPosition);
    void OnNextRound();
    void OnCameraFinishMove();
    void OnCharacterStuck();
    void OnPickReward();
    void OnGoalProgressReached();
    void MoveVehicleToEndPoint();
    engine::Routine PutBack();
    engine::Routine EndRoutine();
    /// The camera glides one round to the right, then calls back.
    void MoveCamera(std::function<void()> onArrived);
    void PlayDriver(const std::string& animation);

    engine::Ref<CharacterMovement> _characterMovement;
    engine::Ref<PlatformMaker> _platformMaker;
    engine::Ref<PathDrawer> _pathDrawer;
    engine::Ref<engine::Object> _playerTransform;
    engine::Ref<ProgressbarRender> _progressBar;
    engine::Ref<engine::Object> _cameraTransform;
    engine::Vec2 _lastCheckPoint;
    std::vector<engine::Ref<engine::Object>> _tutorialHandPositions;
    int _numRounds = 7;
    engine::Ref<engine::Skeleton> _skeletonAnimation;
    engine::Ref<GarbageEndBuilding> _endBuilding;
    std::string _idleAnimation = "Lateral/sit_idle";
    std::string _fallAnimation = "Common/lose";
    std::string _winAnimation = "Lateral/win";
    bool _gameFinished = false;
    int _roundsCompleted = 0;
    bool _animatingStuck = false;
    StepBar _bar;
};

}  // namespace mimsy
