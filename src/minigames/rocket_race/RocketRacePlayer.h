#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
}

namespace mimsy {

class NewRocketRaceControl;
class RocketRaceModel;
class RocketRaceView;

/// Fluffin on her rocket, and what she meets: the top and bottom of the sky hold her back, an obstacle makes her
/// crash, a power-up gives her a turbo, and the finish ends the race.
class RocketRacePlayer : public engine::Component, public engine::TriggerListener {
public:
    static constexpr std::string_view kObstacleTag = "RocketRaceObstacle";
    static constexpr std::string_view kPowerUpTag = "RocketRacePowerUp";
    static constexpr std::string_view kFinalZoneTag = "RocketRaceFinalZone";

    static void Describe(engine::Schema<RocketRacePlayer>& schema);

    void Init(NewRocketRaceControl& control, RocketRaceModel& model, RocketRaceView& view);

    /// Held back: touching a bound, or crashing.
    bool IsColliding() const { return _boundsTouched > 0 || _isCrashing; }
    bool IsOnPowerUpEffect() const { return _isOnPowerUpEffect; }
    bool IsFinishing() const { return _isFinishing; }
    float RemainingPowerUpTime() const { return _remainingPowerUpTime; }

    /// The end of the race, at the finish or when the rival got there first. Only the first call counts: the
    /// race is judged once.
    void OnFinalReached();

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    bool IsBound(const engine::Collider& other) const;
    void Crash(engine::Collider& obstacle);
    void CollectPowerUp(engine::Collider& powerUp);
    void StopPowerUp();
    engine::Routine OnObstacleCollision();
    engine::Routine OnPowerUpCollision(float speedParallax);
    engine::Routine FinalReached();

    engine::Ref<engine::Collider> _topCollision, _bottomCollision;
    engine::Ref<engine::Object> _endPoint;
    /// Top and bottom may overlap Fluffin at once in a narrow sky.
    int _boundsTouched = 0;
    bool _isCrashing = false;
    bool _isOnPowerUpEffect = false;
    bool _isFinishing = false;
    engine::RoutineSlot _powerUpRoutine, _crashRoutine;
    float _remainingPowerUpTime = 0;
    float _accumulatedPowerUpDistance = 0;
    engine::Tween _shake;

    NewRocketRaceControl* _control = nullptr;
    RocketRaceModel* _model = nullptr;
    RocketRaceView* _view = nullptr;
};

}  // namespace mimsy
