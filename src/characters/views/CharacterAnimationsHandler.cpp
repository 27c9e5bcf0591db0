/*
 * Chooses the body animation of a character while it is dragged, from its height and its sideways
 * step in each drag update. OnDrag sorts the movement into dangling, standing or striding, and
 * these keep two names: _currentAnimation, the last one set through SetAnimationImmediately, and
 * _desiredAnimation, which OnAnimationComplete brings in when the running loop ends. A change of
 * direction skips that wait. The end of the drag empties the wish and returns the body to idle.
 */
#include "characters/views/CharacterAnimationsHandler.h"

#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Rig.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {
/// A shorter step does not turn the character round.
constexpr float kTurningStep = 0.01f;
// Fade between walking and running in the same direction.
constexpr float kPaceMixSeconds = 0.2f;
}  // namespace

ENGINE_REGISTER(CharacterAnimationsHandler);

void CharacterAnimationsHandler::Describe(Schema<CharacterAnimationsHandler>& schema) {
    using Self = CharacterAnimationsHandler;
    schema.Extends<Component>()
        .Field("_inputHandler", &Self::_inputHandler, kOrOwn)
        .Field("_skeletonAnimation", &Self::_skeletonAnimation)
        .Field("_floorPosition", &Self::_floorPosition)
        .Field("_runSpeedThreshold", &Self::_runSpeedThreshold)
        .Field("_idleThreshold", &Self::_idleThreshold)
        .Field("_walkLeftAnimation", &Self::_walkLeftAnimation)
        .Field("_walkRightAnimation", &Self::_walkRightAnimation)
        .Field("_runLeftAnimation", &Self::_runLeftAnimation)
        .Field("_runRightAnimation", &Self::_runRightAnimation)
        .Field("_noWalkAnimation", &Self::_noWalkAnimation)
        .Field("_idleAnimation", &Self::_idleAnimation)
        .Field("_dragAnimation", &Self::_dragAnimation)
        .Shown("_currentAnimation", &Self::_currentAnimation)
        .Operation("SetIdleAnimation", &Self::SetIdleAnimation);
}

// Called from both OnValidate and OnCreate, whichever comes first; a skeleton that is already
// assigned is kept.
void CharacterAnimationsHandler::FindPartners() {
    if (!_skeletonAnimation) _skeletonAnimation = GetComponentInDescendants<Puppet>();
}

void CharacterAnimationsHandler::OnValidate() {
    FindPartners();
    if (!_inputHandler || !_skeletonAnimation) throw ContentError("It needs a ViewInputHandler and a Skeleton.");
    for (const std::string& name : {_walkLeftAnimation, _walkRightAnimation, _runLeftAnimation, _runRightAnimation,
                                    _noWalkAnimation, _idleAnimation, _dragAnimation}) {
        _skeletonAnimation->Rig()->CheckAnimation(name);
    }
}

void CharacterAnimationsHandler::OnCreate() {
    FindPartners();
    SetMixTimes();
    // The handlers rely on the skeleton, so FindPartners has to come before these subscriptions.
    _inputHandler->OnBeginDrag.Subscribe(*this, &CharacterAnimationsHandler::OnBeginDrag);
    _inputHandler->OnDragging.Subscribe(*this, &CharacterAnimationsHandler::OnDrag);
    _inputHandler->OnEndDrag.Subscribe(*this, &CharacterAnimationsHandler::OnEndDrag, end_drag::kLetGo);
    _skeletonAnimation->Completed.Subscribe(*this, &CharacterAnimationsHandler::OnAnimationComplete);
}

void CharacterAnimationsHandler::SetMixTimes() const {
    // A mix from one animation to another says nothing about the way back, so each pair is set in
    // both directions.
    const auto mix = [rig = _skeletonAnimation->Rig()](const std::string& a, const std::string& b, float seconds) {
        rig->SetMix(a, b, seconds);
        rig->SetMix(b, a, seconds);
    };
    mix(_walkLeftAnimation, _runLeftAnimation, kPaceMixSeconds);
    mix(_walkRightAnimation, _runRightAnimation, kPaceMixSeconds);

    // A fade between two facings would turn the figure inside out.
    for (const std::string& left : {_walkLeftAnimation, _runLeftAnimation}) {
        for (const std::string& right : {_walkRightAnimation, _runRightAnimation}) mix(left, right, 0);
    }
    for (const std::string& gait : {_walkLeftAnimation, _runLeftAnimation, _walkRightAnimation, _runRightAnimation}) {
        // Coming to a halt also cuts at once, both into the standing animation and into idle.
        mix(gait, _noWalkAnimation, 0);
        mix(gait, _idleAnimation, 0);
    }
}

// Bypasses _currentAnimation, even on the body track. Whoever sets the body this way must see to
// it that the old name does not make SetAnimationImmediately skip a later change.
void CharacterAnimationsHandler::SetAnimation(const std::string& animation, bool loop, int track) {
    _skeletonAnimation->Play(track, animation, loop);
}

void CharacterAnimationsHandler::SetAnimation(const RigAnimation& animation, bool loop, int track) {
    SetAnimation(animation.Name(), loop, track);
}

void CharacterAnimationsHandler::SetAnimationImmediately(const std::string& name) {
    if (name == _currentAnimation) return;
    _currentAnimation = name;
    SetAnimation(name, true, kBodyTrack);
}

void CharacterAnimationsHandler::OnBeginDrag() {
    _skeletonAnimation->ClearTrack(kBodyTrack);
    _skeletonAnimation->ClearTrack(kPoseTrack);
    // OnEndDrag starts idle without changing this name. After a drag that ended in the air it
    // would still be "Common/drag", and Dangle would take that for running and leave the body
    // without it.
    _currentAnimation.clear();
    // Without this the first step would be measured from where the previous drag ended, and could
    // look like a run.
    _lastPosition = GetObject().Position();
    Dangle();
}

void CharacterAnimationsHandler::OnDrag() {
    const Vec2 position = GetObject().Position();
    // The exchange stores the new position and yields the old one. With the default limits, a step
    // of 0.003 on the floor stands, -0.03 walks left and 0.06 runs right; above a height of -0.8
    // the step does not matter.
    const float step = position.x - std::exchange(_lastPosition, position).x;
    if (position.y > _floorPosition) {
        Dangle();
    } else if (std::abs(step) < _idleThreshold) {
        Stand();
    } else {
        Stride(step);
    }
}

void CharacterAnimationsHandler::Dangle() {
    // A gait left over from the floor would cut in at the end of the loop, in mid-air.
    _desiredAnimation.clear();
    _currentDirection = Direction::None;
    SetAnimationImmediately(_dragAnimation);
}

void CharacterAnimationsHandler::Stand() {
    _desiredAnimation = _noWalkAnimation;
    // Coming out of a stride it stops at once. Coming down from the air the direction is already
    // None, so the drag loop runs to its end and OnAnimationComplete brings in the standing
    // animation.
    if (std::exchange(_currentDirection, Direction::None) != Direction::None) SetAnimationImmediately(_noWalkAnimation);
}

void CharacterAnimationsHandler::Stride(float step) {
    const bool goesLeft = step < -kTurningStep;
    const bool runs = std::abs(step) > _runSpeedThreshold;
    if (goesLeft) {
        _desiredAnimation = runs ? _runLeftAnimation : _walkLeftAnimation;
    } else {
        _desiredAnimation = runs ? _runRightAnimation : _walkRightAnimation;
    }

    if (std::abs(step) <= kTurningStep) return;
    const Direction direction = goesLeft ? Direction::Left : Direction::Right;
    // Only a new direction cuts in here. Going from -0.03 to -0.06 keeps Left, so the run is
    // merely wished for and starts when the walk completes its loop.
    if (std::exchange(_currentDirection, direction) != direction) SetAnimationImmediately(_desiredAnimation);
}

void CharacterAnimationsHandler::OnAnimationComplete(TrackEntry& entry) {
    // Faces and poses complete on their own tracks and must not move the body on. When the wish is
    // already running, SetAnimationImmediately returns and the loop goes on.
    if (entry.Track() == kBodyTrack && !_desiredAnimation.empty()) SetAnimationImmediately(_desiredAnimation);
}

void CharacterAnimationsHandler::OnEndDrag() {
    // Emptied before idle starts, or the end of the first idle loop would bring back the last
    // gait.
    _desiredAnimation.clear();
    SetIdleAnimation(kBodyTrack);
    // This wipes whatever is on the pose track, so a pose that a seat gives must be set after this
    // handler has run.
    _skeletonAnimation->ClearTrack(kPoseTrack);
}

}  // namespace mimsy
