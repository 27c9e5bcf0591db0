#pragma once

#include "engine/scene/Component.h"
#include "minigames/kit/Swing.h"

namespace mimsy {

class Ball_Control;
class BallLauncher_View;

/// Angles are degrees from the right, anticlockwise.
struct BallLauncher_Model {
    float minAngle;
    float maxAngle;
    /// Degrees a second.
    float rotationSpeed;
    /// An impulse.
    float launchForce;
};

/// Swings up and down from Initialize on, and throws a ball the way that it points.
class BallLauncher_Control : public engine::Component {
public:
    static void Describe(engine::Schema<BallLauncher_Control>& schema);

    /// It swings from level on.
    void Initialize(const BallLauncher_Model& model);
    /// Does nothing before Initialize.
    void ThrowBall();
    /// Answers a tap that found no ball to throw.
    void ShowEmpty();
    /// Shows one more ball in hand.
    void ReloadBall();
    /// Halts those that are still on the board.
    void StopBalls();

protected:
private:
    void OnUpdate() override;

    engine::Ref<BallLauncher_View> _view;
    std::optional<BallLauncher_Model> _model;
    std::optional<Swing> _swing;
    std::vector<engine::Ref<Ball_Control>> _ballsList;
};

}  // namespace mimsy
