#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoneFollower;
class Polyline;
class Puppet;
}  // namespace engine

namespace mimsy {

/// The slingshot with its aiming line and marker. The finger moves the pouch, except just after a shot, when the
/// animation does. Positions are in the world.
class SlingshotView : public engine::Component {
public:
    static void Describe(engine::Schema<SlingshotView>& schema);

    /// Where the pouch rests and shots begin.
    engine::Vec2 LaunchPoint() const { return _launchPoint->Position(); }
    /// The pouch.
    engine::Ref<engine::Object> LaunchPointBone() const;

    void PlayIdle();
    /// May be called every frame.
    void PlayHold();
    void PlayShoot();
    /// Draws the pouch back, against the direction of the shot.
    void UpdateLaunchtPos(engine::Vec2 swipe);
    engine::Vec2 CalcNewPosition(engine::Vec2 swipe) const;

    void CreateTargetFx();
    /// These two ease towards the destination, a little each frame.
    void UpdateFeedbackPosition(engine::Vec2 destination);
    void UpdateTrajectory(engine::Vec2 destination);
    /// Takes the marker and the line away, and lets the shot's animation play out.
    void ResetView();

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    engine::Vec2 EasedTowards(engine::Vec2 from, engine::Vec2 destination) const;
    engine::Routine EndShot();

    engine::Ref<engine::Object> _launchPoint;
    engine::Ref<engine::BoneFollower> _launchPointBone;
    float _maxLaunchDistance = 1;
    engine::Ref<engine::Object> _targetFeedbackPrefab;
    engine::Ref<engine::Polyline> _trajectoryFeedbackPrefab;
    engine::Ref<engine::Puppet> _skeleton;
    std::string _idleAnimation, _holdAnimation, _shootAnimation;
    int _smoothingFactor = 1;
    engine::Ref<engine::AudioClip> _throwSFX, _rubberStretch;

    /// Empty while the sound is off.
    engine::Ref<engine::AudioSource> _stretchAS;
    engine::Ref<engine::Polyline> _trajectoryLineRenderer;
    engine::Ref<engine::Object> _currentFeedback;
    engine::Vec2 _trajectorySmoothEnd;
    engine::RoutineSlot _endingShot;
};

}  // namespace mimsy
