#pragma once

#include "engine/scene/Component.h"
#include "minigames/balloon_shoot/SlingshotModel.h"
#include "minigames/kit/PullToAim.h"

namespace mimsy {

class BalloonProjectile;
class SlingshotView;

/// Draws the slingshot with a drag that may begin anywhere on the screen, and shoots when the finger lifts.
class SlingshotController : public engine::Component {
public:
    static void Describe(engine::Schema<SlingshotController>& schema);

    /// It takes presses between these two. A pull that is under way at the end can still be shot.
    void OnGameStart() { _gameStart = true; }
    void OnGameEnded() { _gameEnded = true; }

    const SlingshotModel& Model() const { return _model; }
    SlingshotView& View() const { return *_view; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    void BeginPull();
    void Aim(engine::Vec2 swipe);
    void Shoot(engine::Vec2 swipe);

    engine::Ref<BalloonProjectile> _projectilePrefab;
    engine::Ref<engine::Object> _previewBallPrefab;
    engine::Ref<SlingshotView> _view;
    SlingshotModel _model;

    /// The model limits the pull, and turns it into a shot.
    PullToAim _pull;
    engine::Ref<engine::Object> _previewBall;
    bool _gameStart = false;
    bool _gameEnded = false;
};

}  // namespace mimsy
