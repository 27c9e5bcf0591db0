#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class Ball_Control;
class BallLauncher_View;

/// Angles are degrees from the right, anticlockwise.
struct BallLauncher_Model {
    const float minAngle;
    const float maxAngle;
    /// Degrees a second.
    const float rotationSpeed;
    /// An impulse.
    const float launchForce;
    float currentAngle = 0;
};

/// Swings up and down from Initialize on, and throws a ball the way that it points.
class BallLauncher_Control : public engine::Component {
public:
    static void Describe(engine::Schema<BallLauncher_Control>& schema);

    void Initialize(const BallLauncher_Model& model) { _model.emplace(model); }
    /// Does nothing before Initialize.
    void ThrowBall();
    /// Answers a tap that found no ball to throw.
    void ShowEmpty();
    /// Shows one more ball in hand.
    void ReloadBall();
    /// Halts those that are still on the board.
    void StopBalls();

protected:
    void OnValidate() override;

private:
    void OnUpdate() override;

    engine::Ref<BallLauncher_View> _view;
    std::optional<BallLauncher_Model> _model;
    int _rotationDirection = 1;
    std::vector<engine::Ref<Ball_Control>> _ballsList;
};

}  // namespace mimsy
