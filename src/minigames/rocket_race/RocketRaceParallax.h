#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class NewRocketRaceControl;
class RocketRaceModel;

/// Scrolls its object to the left while the race runs: a piece of scenery, an obstacle, a power-up or the finish. A
/// piece of scenery that has gone past `_resetPositionX` comes back in behind its queue partner, so that a chain of
/// them never ends. Speed changes are ramps, so that the world slows and speeds up smoothly.
class RocketRaceParallax : public engine::Component {
public:
    static void Describe(engine::Schema<RocketRaceParallax>& schema);

    /// Also registers it with the control, whose speed changes it follows from then on.
    void Init(NewRocketRaceControl& control, RocketRaceModel& model);
    /// Replaces a ramp under way.
    void SetSpeedSmooth(float targetSpeed, float duration);
    void ResetToDefaultSpeed(float duration) { SetSpeedSmooth(_defaultSpeed, duration); }

    /// Units a second, to the left.
    float MoveSpeed() const { return _moveSpeed; }
    float DefaultSpeed() const { return _defaultSpeed; }

protected:
    void OnCreate() override { _defaultSpeed = _moveSpeed; }
    void OnPhysicsStep() override;

private:
    engine::Routine SpeedLerpRoutine(float targetSpeed, float duration);

    float _moveSpeed = 2;
    float _resetPositionX = 0;
    float _XstartPositionOffset = 0;
    engine::Ref<engine::Object> qeueTransform;
    engine::Ref<NewRocketRaceControl> _control;
    RocketRaceModel* _model = nullptr;
    engine::RoutineSlot _speedRamp;
    float _defaultSpeed = 0;
};

}  // namespace mimsy
