#pragma once

#include <string>

#include "app/audio/VoiceExpressionManager.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Puppet;
}  // namespace engine

namespace mimsy {

class BikeRaceControl;

/// A rider of the bike race, on a trigger that meets the finish. A push gives it a force that its speed gathers frame
/// by frame while friction wears the force away, through zero and on below it, so that a rider who stops pushing
/// slows, rolls back, and drifts to its starting place at a gentle pace. It stays between where it was placed and
/// `_rightBound`. All of this is counted per frame of the fixed game clock.
class BikeRaceBiker : public engine::Component, public engine::TriggerListener {
public:
    /// The tag of the finish line: nothing else ends the race.
    static constexpr std::string_view kFinishTag = "BikeRaceFinish";
    /// The fastest roll backwards, in units a frame.
    static constexpr float kMaxBackwardSpeed = 0.02f;

    static void Describe(engine::Schema<BikeRaceBiker>& schema);

    void Init(BikeRaceControl& control) { _bikeRaceControl = &control; }
    virtual void StartRace();
    virtual void StopRace();
    /// Rides on to the middle of the road, cheering.
    void WinAnimation();
    void LooseAnimation();

    VoiceExpressionManager::CharacterID CharacterId() const { return _characterId; }
    bool IsMoving() const { return _isMoving; }
    float Speed() const { return _speed; }
    float Force() const { return _force; }
    float LeftBound() const { return _leftBound; }
    float RightBound() const { return _rightBound; }
    engine::Ref<engine::Puppet> Skeleton() const { return _skeleton; }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerBegin(engine::Collider& other) override;

    /// One frame of riding.
    virtual void Step();
    /// A push from standstill, of so many units a frame for the first frame.
    void Push(float force);
    /// The rider's animation on track 0, and the bike's state of the same name: its wheels and pedals keep time
    /// with the legs. `then` loops after a one-shot.
    void Ride(const std::string& animation, bool loop, const std::string& then = {});
    const std::string& Riding() const;

    VoiceExpressionManager::CharacterID _characterId = VoiceExpressionManager::CharacterID::NOTSET;
    engine::Ref<engine::Puppet> _skeleton;
    engine::Ref<engine::Animator> _bike;
    std::string _winAnimation, _loseAnimation, _slowAnimation, _fastAnimation;
    BikeRaceControl* _bikeRaceControl = nullptr;

private:
    float _force = 0;
    float _speed = 0;
    /// Taken off the force each frame: hundredths of a unit, as content gives it.
    float _friction = 0.03f;
    bool _isMoving = false;
    float _leftBound = 0;
    float _rightBound = 0;
};

}  // namespace mimsy
