#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Puppet;
class RigAnimation;
class TrackEntry;
}  // namespace engine

namespace mimsy {

class ViewInputHandler;

/// Moves the body of a dragged character: it dangles in the air, and stands, walks or runs on the floor. It turns round
/// at once, but changes its pace only at the end of a stride.
class CharacterAnimationsHandler : public engine::Component {
public:
    static constexpr int kBodyTrack = 0;
    static constexpr int kFaceTrack = 1;
    /// The pose that furniture gives.
    static constexpr int kPoseTrack = 2;

    static void Describe(engine::Schema<CharacterAnimationsHandler>& schema);

    void SetAnimation(const std::string& animation, bool loop, int track);
    void SetAnimation(const engine::RigAnimation& animation, bool loop, int track);
    void SetIdleAnimation(int track) { SetAnimation(_idleAnimation, true, track); }
    /// Loops it on the body, unless it was the last to be set this way.
    void SetAnimationImmediately(const std::string& name);

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    enum class Direction { Left = -1, None, Right };

    void FindPartners();
    void SetMixTimes() const;
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnAnimationComplete(engine::TrackEntry& entry);
    void Dangle();
    void Stand();
    /// `step` is how far it has come since the last frame.
    void Stride(float step);

    engine::Ref<ViewInputHandler> _inputHandler;
    engine::Ref<engine::Puppet> _skeletonAnimation;
    float _floorPosition = -0.8f;
    /// In world units a frame.
    float _runSpeedThreshold = 0.05f;
    float _idleThreshold = 0.005f;
    std::string _walkLeftAnimation = "Lateral/walk_L";
    std::string _walkRightAnimation = "Lateral/walk_R";
    std::string _runLeftAnimation = "Lateral/run_L";
    std::string _runRightAnimation = "Lateral/run_R";
    std::string _noWalkAnimation = "Expressions/idle";
    std::string _idleAnimation = "Common/idle";
    std::string _dragAnimation = "Common/drag";

    engine::Vec2 _lastPosition;
    std::string _currentAnimation;
    /// What the body changes to at the end of its loop.
    std::string _desiredAnimation;
    Direction _currentDirection = Direction::None;
};

}  // namespace mimsy
