#pragma once

#include "WickFramework/animation/AnimationOptions.h"
#include "WickFramework/animation/CurveType.h"
#include "WickFramework/animation/TapAnimation.h"

namespace wick {

struct AnimationData;

enum class AnimationType { Move, Scale, Rotate };
ENGINE_ENUM(AnimationType, Move, Scale, Rotate);

/// Moves, scales or turns its own object as content sets it up. With the editor flag, and while CodeAnimation's preview
/// is set up for its object, it leaves the stepping to the tool.
class CodeAnimator : public engine::Component {
public:
    static constexpr int kEndless = -1;

    static void Describe(engine::Schema<CodeAnimator>& schema);

    /// Does not stop an earlier play. Unless `reverse`, the present pose becomes the one to rewind to.
    void Play(bool reverse = false);
    /// Stops it when it is playing, and else plays.
    void PlaySwitch();
    /// Plays and rewinds by turns.
    void PlayAndReverse();
    void Rewind();
    void Stop();
    void SetMove() { AnimationType = wick::AnimationType::Move; }

    void SaveOriginalValues();
    void ResetOriginalValues();

    // The steps of Play.
    void MoveAnimation();
    void ScaleAnimation();
    void RotateAnimation();
    /// Adds the object's present values to the targets, or takes them off again.
    void ModifyRelativity(bool undo);
    /// Swaps the object's present values with the used targets.
    void ModifyToFrom(bool undo);
    void OnPreviewFinished() { IsRunningPreview = false; }

    wick::AnimationType AnimationType = wick::AnimationType::Move;
    bool AutoPlay = true;
    /// Plays each time it is enabled, from the same pose, instead of at its first frame.
    bool StartOnEnable = false;
    float Duration = 0.75f;
    float Delay = 0;
    wick::CurveType CurveType = wick::CurveType::LINEAR;
    /// At least once, or kEndless.
    int Iterations = 0;
    wick::LoopType LoopType = wick::LoopType::Yoyo;
    bool IsRelative = false;
    bool IsLocal = false;
    /// When clear, the object jumps to the targets and comes back.
    bool To = true;
    bool UseX = true, UseY = true, UseZ = false;
    /// A turn goes to ZTarget degrees, used or not.
    float XTarget = 0, YTarget = 0, ZTarget = 0;
    bool UseTransform = false;
    engine::Ref<engine::Object> ToTransform;

    /// Content names it OnStart.
    engine::BoundEvent<> OnStarted;
    engine::BoundEvent<> OnIteration;
    engine::BoundEvent<> OnComplete;
    /// Notes for an authoring tool: the events are raised whatever they say.
    bool UseStartEvent = false, UseIterationEvent = false, UseCompleteEvent = false;
    bool IsRunningPreview = false;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    AnimationData* Preview() const;
    void StartTween(const PoseTargets& targets, bool localPos, bool reportsCompletion);

    /// The object's position, scale or Euler angles: whichever is animated.
    engine::Vec3 Values() const;
    void SetValues(engine::Vec3 values);
    engine::Vec3 OriginalValues() const;

    engine::Vec3 Targets() const { return {XTarget, YTarget, ZTarget}; }
    void SetTargets(engine::Vec3 targets);
    /// The used coordinates of the first, and the others of the second.
    engine::Vec3 WhereUsed(engine::Vec3 used, engine::Vec3 unused) const;
    void SwapWithTargets();
    void UndoSwapWithTargets();

    TapAnimation _tapAnimation;
    engine::Vec3 _originalPosition{0};
    engine::Vec3 _originalLocalPosition{0};
    engine::Quat _originalRotation{1, 0, 0, 0};
    engine::Vec3 _originalScale{0};
    bool _alreadyPlayedOnce = false;
    bool _reversed = false;
    bool _isRewinding = false;
    engine::Vec3 originalFromPreviewTarget{0};
    engine::Vec3 originalFromPreviewTargetScale{0};
};

}  // namespace wick
