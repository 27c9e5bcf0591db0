/*
 * Moves a biker along x with a force that friction wears down, and plays the rider's and the
 * bike's animations together. StartRace lets OnUpdate take a step each frame, and Push gives new
 * force between steps. Meeting the finish is reported to BikeRaceControl; the win and lose
 * animations are separate calls.
 */
#include "minigames/bike_race/BikeRaceBiker.h"

#include <algorithm>

#include "engine/animator/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Rig.h"
#include "engine/tween/Tweens.h"
#include "minigames/bike_race/BikeRaceControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BikeRaceBiker);

namespace {

/// The winner rides on to here, where everybody can see it cheer.
constexpr float kWinnerX = 3;
constexpr float kWinnerRideSeconds = 1.5f;

}  // namespace

void BikeRaceBiker::Describe(Schema<BikeRaceBiker>& schema) {
    schema.Field("CharacterId", &BikeRaceBiker::_characterId)
        .Required("_skeleton", &BikeRaceBiker::_skeleton)
        .Field("_bike", &BikeRaceBiker::_bike)
        .Required("_winAnimation", &BikeRaceBiker::_winAnimation)
        .Required("_loseAnimation", &BikeRaceBiker::_loseAnimation)
        .Required("_slowAnimation", &BikeRaceBiker::_slowAnimation)
        .Required("_fastAnimation", &BikeRaceBiker::_fastAnimation)
        .Field("_friction", &BikeRaceBiker::_friction)
        .Required("_rightBound", &BikeRaceBiker::_rightBound)
        .Shown("_force", &BikeRaceBiker::_force)
        .Shown("_speed", &BikeRaceBiker::_speed)
        .Shown("_isMoving", &BikeRaceBiker::_isMoving);
}

void BikeRaceBiker::OnValidate() {
    for (const std::string* name : {&_winAnimation, &_loseAnimation, &_slowAnimation, &_fastAnimation}) {
        _skeleton->Rig()->CheckAnimation(*name);
    }
}

void BikeRaceBiker::OnCreate() {
    // Friction is entered in hundredths: 5 becomes 0.05 taken off the force at each step.
    _friction /= 100;
    // The starting place is the left bound, so a biker that rolls back stops where it began.
    _leftBound = GetObject().Position().x;
}

void BikeRaceBiker::StartRace() {
    Ride(_slowAnimation, /*loop=*/true);
    _isMoving = true;
}

// Force and speed are kept, and so is the animation; a later StartRace goes on from them unless
// Push comes first.
void BikeRaceBiker::StopRace() { _isMoving = false; }

void BikeRaceBiker::OnUpdate() {
    if (_isMoving) Step();
}

// Speed and force count per update. Push(0.1) with a friction of 0.05 gives speeds of 0.1, 0.15,
// 0.15, 0.1 and 0, and then the biker rolls back, as the force goes on falling below zero.
void BikeRaceBiker::Step() {
    _speed += _force;
    _force -= _friction;
    Object& object = GetObject();
    object.SetLocalPosition(object.LocalPosition() + Vec3(_speed, 0, 0));
    // Only rolling back is capped; the forward speed is held down by friction alone.
    _speed = std::max(_speed, -kMaxBackwardSpeed);
    const Vec3 at = object.Position();
    // The bounds are in world space, though the step was made in local space. The right bound must
    // not lie left of the start, because std::clamp needs its limits in order.
    object.SetPosition(Vec3(std::clamp(at.x, _leftBound, _rightBound), at.y, 0));
}

// Replaces the force instead of adding to it, so quick pushes don't pile up. Clearing the speed
// lets a biker that is rolling back go forward at once.
void BikeRaceBiker::Push(float force) {
    _force = force;
    _speed = 0;
}

void BikeRaceBiker::WinAnimation() {
    Ride(_winAnimation, /*loop=*/true);
    // While _isMoving is set, Step also writes the position and clamps it, so this ride needs the
    // race to be stopped.
    tween::MoveX(*this, GetObject(), kWinnerX, kWinnerRideSeconds).Ease(Ease::OutQuad);
}

void BikeRaceBiker::LooseAnimation() { Ride(_loseAnimation, /*loop=*/true); }

// One name serves both the skeleton and the bike's animator, so the two must agree. With an empty
// `then` nothing is queued, and a biker without a bike plays the skeleton alone.
void BikeRaceBiker::Ride(const std::string& animation, bool loop, const std::string& then) {
    _skeleton->Play(0, animation, loop);
    if (!then.empty()) _skeleton->Queue(0, then, /*loop=*/true);
    // The bike's state of that name goes on by itself to the next, in the same time.
    if (_bike) _bike->Play(animation);
}

const std::string& BikeRaceBiker::Riding() const { return _skeleton->CurrentName(0); }

// The arrival isn't remembered here, so meeting the finish again reports it again. With no control
// set, nothing is reported.
void BikeRaceBiker::OnTriggerBegin(Collider& other) {
    // Triggers meet whatever they overlap, the start overlay's shade among them: only the finish counts.
    if (_bikeRaceControl && other.GetObject().Tag() == kFinishTag) _bikeRaceControl->BikerArrived(*this);
}

}  // namespace mimsy
