#pragma once

#include "WickFramework/animation/AnimationOptions.h"
#include "WickFramework/animation/CurveType.h"
#include "WickFramework/animation/TapAnimation.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace wick {

class Motion;
struct AnimationData;

/// The framework's own animations, shaped by a table of curves:
///
///     _move = CodeAnimation::Animate(*this, *_lid, 0.3f, CurveType::OUT_BACK, {.y = 1}, {.onComplete = ...});
///
/// The first argument is the owner. An animation ends without its callbacks when its owner, its target or the
/// CodeAnimation that hosts it is gone. A scene needs one only for curves of its own: otherwise one is made.
class CodeAnimation : public engine::Component {
public:
    using CurveType = wick::CurveType;

    static void Describe(engine::Schema<CodeAnimation>& schema);

    /// Always plays at least once.
    static TapAnimation Animate(const Entity& owner, engine::Object& trans, float animationTime, CurveType curveType,
                                const PoseTargets& targets, AnimationOptions options = {});
    /// To Euler angles, in degrees.
    static TapAnimation AnimateRotation(const Entity& owner, engine::Object& trans, float animationTime,
                                        engine::Vec3 targetRotation, CurveType curveType = CurveType::IN_OUT_SINE,
                                        AnimationOptions options = {});
    /// In an arch `jumpPower` high. It ignores the curves of the options.
    static TapAnimation AnimateJump(const Entity& owner, engine::Object& trans, float animationTime,
                                    engine::Vec3 target, float jumpPower, CurveType curveType = CurveType::IN_OUT_SINE,
                                    AnimationOptions options = {});
    /// Each frame closes the curve's share of the distance that is left, so the value runs ahead of the curve.
    static TapAnimation AnimateValue(const Entity& owner, std::function<void(float)> setter, float startValue,
                                     float endValue, float animationTime, CurveType curveType = CurveType::IN_OUT_SINE,
                                     AnimationOptions options = {});
    /// A blend can be stopped but not paused, and its handle never reports it finished.
    static TapAnimation BlendColor(const Entity& owner, engine::SpriteRenderer& sprite, float animationTime,
                                   CurveType curveType, const BlendOptions& blend);
    static TapAnimation BlendImageColor(const Entity& owner, engine::Image& image, float animationTime,
                                        CurveType curveType, const BlendOptions& blend);

    static void Stop(const TapAnimation& anim) { anim.Stop(); }
    static void Stop(const engine::RoutineHandle& routine) { routine.Stop(); }
    /// Takes up a stopped animation where it stood.
    static void Resume(const TapAnimation& anim);

    static const engine::Curve& GetCurve(CurveType curve);
    static bool IsWithinTime(float t, bool goingBackwards) { return goingBackwards ? t > 0 : t < 1; }

    /// Registers this one unless another is.
    void RefreshReference();
    /// Sees to it that one is registered: the first in the loaded scenes, or else a new one that survives loads.
    static void ForceRefreshReference();

    // For an authoring tool, which sets `_animationPreviewData` and then steps it by hand. Harmless without one.
    static void PreparePreview();
    /// Poses the object as it is that many seconds into the present iteration. A time past its end begins the next.
    static void ManualAnimation(float elapsedTime);
    /// Puts the object back, and drops the set-up.
    static void ResetAnimation();
    /// A preview has nothing to do at these two moments of the tool's.
    static void PreviewUpdate() {}
    static void StopPreviewAnimation(bool /*reset*/) {}

    inline static engine::PerRun<std::shared_ptr<AnimationData>> _animationPreviewData;
    /// The tool's clock, in seconds. The total starts over with each iteration.
    inline static engine::PerRun<double> _previewDelta, _totalElapsedTime;

    inline static engine::Ref<CodeAnimation> Instance;
    /// In the order of CurveType. Empty means the standard curves.
    std::vector<engine::Curve> animationCurves;

protected:
    void OnCreate() override { RefreshReference(); }
    void OnDisable() override { StopRoutines(); }
    void OnValidate() override;

private:
    static TapAnimation Start(const Entity& owner, std::unique_ptr<Motion> motion, float animationTime,
                              CurveType curveType, AnimationOptions options);
};

}  // namespace wick
