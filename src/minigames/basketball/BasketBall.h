#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "minigames/kit/PullToAim.h"

namespace engine {
class AudioClip;
class Body;
}  // namespace engine

namespace mimsy {

class BasketControl;
class BasketModel;
class BasketView;
class DottedFlight;

/// The ball: a pull anywhere on the screen aims it, with the force arrow and the dotted flight, and letting go throws
/// it. The hoop's trigger scores; the floor decides a miss.
class BasketBall : public engine::Component, public engine::ContactListener, public engine::TriggerListener {
public:
    /// The aim of a pull, from where the finger went down to where it is: away from the pull, and stronger the further.
    struct Aim {
        float angle = 0;  ///< Radians.
        float force = 0;
    };
    static Aim AimOf(engine::Vec2 press, engine::Vec2 finger, float forceLimit);

    /// The step that the ball makes, in hand, before it is launched.
    static constexpr engine::Vec2 kWindUp{-1.5f, 0.25f};

    static void Describe(engine::Schema<BasketBall>& schema);

    void Init(BasketControl& control, BasketView& view, BasketModel& model);
    /// Back to rest, held still, taking no aim.
    void ResetBall();

    engine::Vec2 InitialPosition() const { return _initialPosition; }
    bool TouchesActive() const { return _touchesActive; }
    void SetTouchesActive(bool active) { _touchesActive = active; }
    bool Scored() const { return _scored; }
    void ClearScored() { _scored = false; }

    /// The flight that a throw of this aim will take, from the end of the wind-up that begins where the ball is now.
    std::vector<engine::Vec2> Trajectory(float angle, float force) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    void DrawTrajectory(float angle, float force);
    engine::Routine ThrowBall();
    void Score();

    engine::Ref<engine::AudioClip> _SFXBasketNet, _SFXBasketBounce, _SFXBasketBoard, _SFXBasketBallThrow;
    engine::Ref<engine::Body> _body;
    engine::Ref<DottedFlight> _lineRenderer;
    float _forceMultiplier = 5;
    int _maxTrajectoryPoints = 100;
    float _trajectoryTime = 2;

    engine::Vec2 _initialPosition{};
    Aim _aim;
    bool _touchesActive = false;
    bool _scored = false;
    PullToAim _pull;
    engine::RoutineSlot _throwing;

    BasketControl* _basketControl = nullptr;
    BasketView* _basketView = nullptr;
    BasketModel* _basketModel = nullptr;
};

}  // namespace mimsy
