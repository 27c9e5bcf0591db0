/*
 * Turns a request to animate something into a running Playback. Each entry point wraps what it
 * changes in a Motion and passes it to Start, which sees to a host, picks the curve and runs the
 * Playback as a routine on that host. The TapAnimation handed back refers to the same Playback, so
 * Resume can put it into a fresh routine. The curve comes from the options' table unless that is
 * empty, and else from the host's.
 */
#include "WickFramework/animation/CodeAnimation.h"

#include "WickFramework/animation/Motions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(CodeAnimation);

namespace {

// Falls back entry by entry: with a table of three curves, index 2 is taken from it and index 4
// from StandardCurves(). An empty table therefore gives the standard curve for every type.
const Curve& CurveIn(std::span<const Curve> table, CurveType curve) {
    const auto index = static_cast<std::size_t>(curve);
    return index < table.size() ? table[index] : StandardCurves()[index];
}

AnimationOptions TimingOf(const BlendOptions& blend) {
    // Restart has to be named, since the default is Yoyo. The curves stay empty, so a blend plays
    // by the host's table.
    return {.delay = blend.delay,
            .iterations = blend.iterations,
            .loop = blend.loop,
            .onComplete = blend.onComplete,
            .loopType = LoopType::Restart};
}

}  // namespace

void CodeAnimation::Describe(Schema<CodeAnimation>& schema) {
    schema.Field("animationCurves", &CodeAnimation::animationCurves);
}

void CodeAnimation::OnValidate() { CheckCurveTable(animationCurves); }

TapAnimation CodeAnimation::Animate(const Entity& owner, Object& trans, float animationTime, CurveType curveType,
                                    const PoseTargets& targets, AnimationOptions options) {
    // Must come before the motion is built, because the motion is given these options too. Counts
    // of 0 and -1 both become 1; an endless run depends on `loop` instead.
    options.iterations = std::max(options.iterations, 1);
    auto motion = std::make_unique<PoseMotion>(trans, targets, options);
    return Start(owner, std::move(motion), animationTime, curveType, std::move(options));
}

TapAnimation CodeAnimation::AnimateRotation(const Entity& owner, Object& trans, float animationTime,
                                            Vec3 targetRotation, CurveType curveType, AnimationOptions options) {
    auto motion = std::make_unique<RotationMotion>(trans, targetRotation, options.localPos);
    return Start(owner, std::move(motion), animationTime, curveType, std::move(options));
}

TapAnimation CodeAnimation::AnimateJump(const Entity& owner, Object& trans, float animationTime, Vec3 target,
                                        float jumpPower, CurveType curveType, AnimationOptions options) {
    // With no table of its own, the jump gets its curve from GetCurve in Start.
    options.curves = {};
    auto motion = std::make_unique<PoseMotion>(trans, PoseTargets::Position(target), options, jumpPower);
    return Start(owner, std::move(motion), animationTime, curveType, std::move(options));
}

TapAnimation CodeAnimation::AnimateValue(const Entity& owner, std::function<void(float)> setter, float startValue,
                                         float endValue, float animationTime, CurveType curveType,
                                         AnimationOptions options) {
    return Start(owner, std::make_unique<ValueMotion>(std::move(setter), startValue, endValue), animationTime,
                 curveType, std::move(options));
}

TapAnimation CodeAnimation::BlendColor(const Entity& owner, SpriteRenderer& sprite, float animationTime,
                                       CurveType curveType, const BlendOptions& blend) {
    return Start(owner, std::make_unique<BlendMotion<SpriteRenderer>>(sprite, blend), animationTime, curveType,
                 TimingOf(blend));
}

TapAnimation CodeAnimation::BlendImageColor(const Entity& owner, Image& image, float animationTime, CurveType curveType,
                                            const BlendOptions& blend) {
    return Start(owner, std::make_unique<BlendMotion<Image>>(image, blend), animationTime, curveType, TimingOf(blend));
}

TapAnimation CodeAnimation::Start(const Entity& owner, std::unique_ptr<Motion> motion, float animationTime,
                                  CurveType curveType, AnimationOptions options) {
    // Has to come first: Instance is dereferenced below, both as the Playback's host and to start
    // the routine.
    ForceRefreshReference();
    const Curve& curve = options.curves.empty() ? GetCurve(curveType) : CurveIn(options.curves, curveType);
    const auto playback =
        std::make_shared<Playback>(owner, *Instance, std::move(motion), animationTime, curve, std::move(options));
    playback->routine = Instance->StartRoutine(Playback::Play(playback));
    return TapAnimation(playback);
}

void CodeAnimation::Resume(const TapAnimation& anim) {
    const std::shared_ptr<Playback>& playback = anim._playback;
    // The last test keeps two routines from driving one Playback at the same time. An empty handle
    // and one whose host is gone are ignored.
    if (!playback || !playback->host || playback->routine.IsRunning()) return;
    playback->isStopped = false;
    playback->routine = engine::StartRoutine(*playback->host, Playback::Play(playback));
}

// Unlike Start, this makes no host: without one it reads the standard curves.
const Curve& CodeAnimation::GetCurve(CurveType curve) {
    return CurveIn(Instance ? std::span<const Curve>(Instance->animationCurves) : StandardCurves(), curve);
}

void CodeAnimation::RefreshReference() {
    if (!Instance) Instance = this;
}

void CodeAnimation::ForceRefreshReference() {
    if (!Instance) Instance = Scenes::FindFirst<CodeAnimation>();
    if (Instance) return;
    const Ref<Object> host = Object::Create("Code Animation");
    Scenes::KeepAcrossLoads(*host);
    // Instance is not assigned here. The new component's OnCreate does it through
    // RefreshReference.
    host->AddComponent<CodeAnimation>();
}

}  // namespace wick
