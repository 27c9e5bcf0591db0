/*
 * Draws a pull and its shot: the pouch, the aiming line, the landing marker, the sounds and the
 * animations. During a pull the swipe moves the pouch at once, while line and marker ease towards
 * the destination from frame to frame. ResetView clears the aiming aids and starts EndShot, which
 * lends the pouch to the animation for the length of a shot and then takes it back.
 */
#include "minigames/balloon_shoot/SlingshotView.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/effects/Polyline.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Puppet.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SlingshotView);

namespace {

// How long EndShot leaves the pouch to the animation before idle begins.
constexpr float kShotSeconds = 0.433f;

}  // namespace

void SlingshotView::Describe(Schema<SlingshotView>& schema) {
    schema.Extends<Component>()
        .Required("launchPoint", &SlingshotView::_launchPoint)
        .Required("launchPointBone", &SlingshotView::_launchPointBone)
        .Field("maxLaunchDistance", &SlingshotView::_maxLaunchDistance)
        .Required("targetFeedbackPrefab", &SlingshotView::_targetFeedbackPrefab)
        .Required("trajectoryFeedbackPrefab", &SlingshotView::_trajectoryFeedbackPrefab)
        .Required("skeleton", &SlingshotView::_skeleton)
        .Required("idleAnimation", &SlingshotView::_idleAnimation)
        .Required("holdAnimation", &SlingshotView::_holdAnimation)
        .Required("shootAnimation", &SlingshotView::_shootAnimation)
        .Field("smoothingFactor", &SlingshotView::_smoothingFactor)
        .Required("_throwSFX", &SlingshotView::_throwSFX)
        .Required("_rubberStretch", &SlingshotView::_rubberStretch);
}

void SlingshotView::OnValidate() {
    for (const std::string& name : {_idleAnimation, _holdAnimation, _shootAnimation}) {
        _skeleton->Rig()->CheckAnimation(name);
    }
}

// The line is made once and kept, with its points emptied between pulls. It has to exist before
// ResetView, which clears it. ResetView also starts EndShot, so idle begins 0.433 seconds after
// creation.
void SlingshotView::OnCreate() {
    _trajectoryLineRenderer = Instantiate(_trajectoryFeedbackPrefab);
    ResetView();
}

Ref<Object> SlingshotView::LaunchPointBone() const { return &_launchPointBone->GetObject(); }

void SlingshotView::PlayIdle() { _skeleton->Play(0, _idleAnimation, true); }

void SlingshotView::PlayHold() {
    // Without this return, a call on each frame would start the hold animation over and over.
    if (_skeleton->CurrentName() == _holdAnimation) return;
    // A stretch sound still running from an earlier pull is left to finish, so two never overlap.
    if (!_stretchAS || !_stretchAS->IsPlaying())
        _stretchAS = AudioManager::Get()->PlaySoundAndGetSource(_rubberStretch);
    _skeleton->Play(0, _holdAnimation, true);
}

void SlingshotView::PlayShoot() {
    AudioManager::Get()->PlaySound(_throwSFX);
    _skeleton->Play(0, _shootAnimation);
}

void SlingshotView::UpdateLaunchtPos(Vec2 swipe) { LaunchPointBone()->SetPosition(CalcNewPosition(swipe)); }

// The swipe points along the shot, so it is subtracted. From a launch point of (0, 0), a swipe of
// (0, 3) with a limit of 1 puts the pouch at (0, -1).
Vec2 SlingshotView::CalcNewPosition(Vec2 swipe) const { return LaunchPoint() - ClampLength(swipe, _maxLaunchDistance); }

void SlingshotView::CreateTargetFx() {
    // The old marker goes first, so a new pull never leaves two on the screen.
    Destroy(_currentFeedback);
    _currentFeedback = Instantiate(_targetFeedbackPrefab, {.position = _launchPoint->Position()});
}

void SlingshotView::UpdateFeedbackPosition(Vec2 destination) {
    if (_currentFeedback) _currentFeedback->SetPosition(EasedTowards(_currentFeedback->Position(), destination));
}

void SlingshotView::UpdateTrajectory(Vec2 destination) {
    _trajectorySmoothEnd = EasedTowards(_trajectorySmoothEnd, destination);
    _trajectoryLineRenderer->SetPoints({LaunchPoint(), _trajectorySmoothEnd});
}

// Covers a share of the gap that is left, so the movement slows as it nears. A factor of 6 and a
// frame of 1/60 second cover a tenth of it.
Vec2 SlingshotView::EasedTowards(Vec2 from, Vec2 destination) const {
    return Lerp(from, destination, Time::Delta() * static_cast<float>(_smoothingFactor));
}

void SlingshotView::ResetView() {
    _endingShot.Restart(*this, EndShot());
    Destroy(_currentFeedback);
    _trajectoryLineRenderer->SetPoints({});
    // The next line grows out of the slingshot instead of sweeping over from the last destination.
    _trajectorySmoothEnd = LaunchPoint();
}

Routine SlingshotView::EndShot() {
    _launchPointBone->SetMode(BoneMode::Follow);
    co_await Seconds(kShotSeconds);
    // The pouch is put back before the mode changes, so that Drive takes over from the rest
    // position and not from where the animation left it.
    LaunchPointBone()->SetPosition(LaunchPoint());
    PlayIdle();
    _launchPointBone->SetMode(BoneMode::Drive);
}

}  // namespace mimsy
