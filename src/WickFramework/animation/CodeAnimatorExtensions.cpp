/*
 * Turns short calls such as a pulse, a fade or a jump into calls of CodeAnimation, and hands back
 * the handle it returns. Poses go out as PoseTargets, in which an empty member is a value to leave
 * alone; colours go out with all four channels set. Pulse and ScaleBeating share one swollen
 * target, ScaleIn and ScaleOut go through Scale, and the endless turns and hops go through
 * AnimatedRotation and Jump. Nothing is kept between calls. Whatever is derived from the object,
 * such as its scale or tint, is read at the call, before any delay has passed.
 */
#include "WickFramework/animation/CodeAnimatorExtensions.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace wick::CodeAnimatorExtensions {

using namespace engine;

namespace {

// A factor and not an amount: a scale of 2 swells to 2.2.
constexpr float kSwell = 1.1f;
// In degrees. It stays below half a turn, because RotationMotion goes the shorter way round; a
// step of 360 would end where it began and show no motion.
constexpr float kQuarterTurn = 90;

// The scale is read at the call and not after the delay, so a call in the middle of another swell
// aims higher: from 1.05 the target is 1.155 and not 1.1. z gets no target.
PoseTargets Swollen(const Object& object) {
    const Vec3 scale = object.LocalScale() * kSwell;
    return {.xScale = scale.x, .yScale = scale.y};
}

// Gives every channel a target, alpha included, so none is left to follow the present tint.
BlendOptions BlendTo(Color color, float delay, Done onComplete) {
    return {
        .delay = delay, .r = color.r, .g = color.g, .b = color.b, .a = color.a, .onComplete = std::move(onComplete)};
}

/// A move of x or y alone, the other coordinates left as they are.
TapAnimation MoveOneAxis(Owner owner, Object& trans, const PoseTargets& target, float animationTime,
                         CurveType curveType, float delay, int iterations, bool loop, bool localPos, Done onComplete) {
    // With loop set, Playback does not look at the iterations and does not reach its completion,
    // so onComplete stays uncalled.
    return CodeAnimation::Animate(owner, trans, animationTime, curveType, target,
                                  {.delay = delay,
                                   .iterations = iterations,
                                   .loop = loop,
                                   .localPos = localPos,
                                   .onComplete = std::move(onComplete)});
}

}  // namespace

// The start is captured when the delay is over, so an object that was moved meanwhile sets off
// from its new place.
TapAnimation Move(Owner owner, Object& trans, Vec3 target, float animationTime, CurveType curveType, float delay,
                  bool localPos, Done onComplete) {
    return CodeAnimation::Animate(owner, trans, animationTime, curveType, PoseTargets::Position(target),
                                  {.delay = delay, .localPos = localPos, .onComplete = std::move(onComplete)});
}

// y and z stay free, so something else can drive them while this runs.
TapAnimation MoveX(Owner owner, Object& trans, float target, float animationTime, CurveType curveType, float delay,
                   int iterations, bool loop, bool localPos, Done onComplete) {
    return MoveOneAxis(owner, trans, {.x = target}, animationTime, curveType, delay, iterations, loop, localPos,
                       std::move(onComplete));
}

TapAnimation MoveY(Owner owner, Object& trans, float target, float animationTime, CurveType curveType, float delay,
                   int iterations, bool loop, bool localPos, Done onComplete) {
    return MoveOneAxis(owner, trans, {.y = target}, animationTime, curveType, delay, iterations, loop, localPos,
                       std::move(onComplete));
}

TapAnimation Scale(Owner owner, Object& trans, Vec3 target, float animationTime, CurveType curveType, float delay,
                   int iterations, Done onComplete) {
    return CodeAnimation::Animate(owner, trans, animationTime, curveType, PoseTargets::Scale(target),
                                  {.delay = delay, .iterations = iterations, .onComplete = std::move(onComplete)});
}

TapAnimation Pulse(Owner owner, Object& trans, float animationTime, CurveType curveType, Done onComplete, float delay) {
    // An iteration goes one way, so two make the swell and the return: with an animationTime of
    // 0.2 the whole takes about 0.4 seconds, and onComplete comes after the return.
    return CodeAnimation::Animate(owner, trans, animationTime, curveType, Swollen(trans),
                                  {.delay = delay, .iterations = 2, .onComplete = std::move(onComplete)});
}

TapAnimation ScaleBeating(Owner owner, Object& trans, float animationTime, CurveType curveType, float delay) {
    // Takes no completion callback, since a loop does not complete. It ends by Stop on the handle,
    // or when its owner or object is gone.
    return CodeAnimation::Animate(owner, trans, animationTime, curveType, Swollen(trans),
                                  {.delay = delay, .loop = true});
}

TapAnimation ScaleIn(Owner owner, Object& trans, std::optional<Vec3> target, float animationTime, CurveType curveType,
                     float delay, Done onComplete) {
    // Must be read before the next line sets the scale to zero, or a call without a target would
    // grow from nothing to nothing.
    const Vec3 fullSize = target.value_or(trans.LocalScale());
    // Done at the call, so the object has no size during the delay either. Stopping the animation
    // before the delay is over leaves it at zero.
    trans.SetLocalScale(0.0f);
    return Scale(owner, trans, fullSize, animationTime, curveType, delay, 1, std::move(onComplete));
}

TapAnimation ScaleOut(Owner owner, Object& trans, float animationTime, CurveType curveType, Done onComplete) {
    // The object stays at zero scale afterwards. A later ScaleIn without a target would take that
    // zero for the full size, so pass it one.
    return Scale(owner, trans, Vec3(0), animationTime, curveType, 0, 1, std::move(onComplete));
}

TapAnimation ColorBlend(Owner owner, SpriteRenderer& sRenderer, Color col, float animationTime, CurveType curveType,
                        float delay, Done onComplete) {
    return CodeAnimation::BlendColor(owner, sRenderer, animationTime, curveType,
                                     BlendTo(col, delay, std::move(onComplete)));
}

TapAnimation FadeIn(Owner owner, SpriteRenderer& sRenderer, float animationTime, float finalAlpha, CurveType curveType,
                    float delay, Done onComplete) {
    // Red, green and blue are taken from the tint at the call and become targets too, so a tint
    // that something else changes during the fade is drawn back to them.
    return ColorBlend(owner, sRenderer, sRenderer.Tint().WithAlpha(finalAlpha), animationTime, curveType, delay,
                      std::move(onComplete));
}

TapAnimation FadeOut(Owner owner, SpriteRenderer& sRenderer, float animationTime, float finalAlpha, CurveType curveType,
                     float delay, Done onComplete) {
    // The direction lies in finalAlpha alone. The two names differ in its default, 0 here and 1
    // for FadeIn.
    return FadeIn(owner, sRenderer, animationTime, finalAlpha, curveType, delay, std::move(onComplete));
}

TapAnimation FadeIn(Owner owner, Image& image, float animationTime, float finalAlpha, CurveType curveType, float delay,
                    Done onComplete) {
    return CodeAnimation::BlendImageColor(owner, image, animationTime, curveType,
                                          BlendTo(image.Tint().WithAlpha(finalAlpha), delay, std::move(onComplete)));
}

TapAnimation FadeOut(Owner owner, Image& image, float animationTime, float finalAlpha, CurveType curveType, float delay,
                     Done onComplete) {
    return FadeIn(owner, image, animationTime, finalAlpha, curveType, delay, std::move(onComplete));
}

TapAnimation AnimatedRotation(Owner owner, Object& trans, Vec3 target, float animationTime, CurveType curveType,
                              bool loop, LoopType loopType) {
    // Delay, iterations and callback are not passed on, so they keep the defaults of
    // AnimationOptions.
    return CodeAnimation::AnimateRotation(owner, trans, animationTime, target, curveType,
                                          {.loop = loop, .loopType = loopType});
}

TapAnimation LoopRotationX(Owner owner, Object& trans, float animationTime, CurveType curveType) {
    // Incremental lets a step begin where the last one ended: 0 to 90, then to 180, 270 and round
    // again. Restart would jump back after each quarter, and Yoyo would swing to and fro.
    return AnimatedRotation(owner, trans, {kQuarterTurn, 0, 0}, animationTime, curveType, /*loop=*/true,
                            LoopType::Incremental);
}

TapAnimation LoopRotationY(Owner owner, Object& trans, float animationTime, CurveType curveType) {
    return AnimatedRotation(owner, trans, {0, kQuarterTurn, 0}, animationTime, curveType, /*loop=*/true,
                            LoopType::Incremental);
}

TapAnimation LoopRotationZ(Owner owner, Object& trans, float animationTime, CurveType curveType) {
    return AnimatedRotation(owner, trans, {0, 0, kQuarterTurn}, animationTime, curveType, /*loop=*/true,
                            LoopType::Incremental);
}

// The time stands before the target here, the other way round from Move, so mind the order when
// turning one call into the other.
TapAnimation Jump(Owner owner, Object& trans, float animationTime, Vec3 target, float jumpPower, CurveType curveType,
                  float delay, int iterations, bool loop, Done onComplete, LoopType loopType) {
    return CodeAnimation::AnimateJump(owner, trans, animationTime, target, jumpPower, curveType,
                                      {.delay = delay,
                                       .iterations = iterations,
                                       .loop = loop,
                                       .onComplete = std::move(onComplete),
                                       .loopType = loopType});
}

TapAnimation JumpX(Owner owner, Object& trans, float animationTime, float xTarget, float jumpPower, CurveType curveType,
                   float delay) {
    // Jump takes a whole landing point, so the two coordinates without a target of their own have
    // to be filled in.
    const Vec3 here = trans.Position();
    // The loop makes the count of 1 irrelevant and leaves no completion to report. Incremental
    // moves the target on by the distance of the last hop: from x = 1 with an xTarget of 3, the
    // landings are 3, 5 and 7.
    return Jump(owner, trans, animationTime, {xTarget, here.y, here.z}, jumpPower, curveType, delay, 1, /*loop=*/true,
                {}, LoopType::Incremental);
}

TapAnimation JumpZ(Owner owner, Object& trans, float animationTime, float zTarget, float jumpPower, CurveType curveType,
                   float delay) {
    const Vec3 here = trans.Position();
    // zTarget is the first landing and not a stride: from z = 4 with a target of 6, the hops land
    // at 6, 8 and 10.
    return Jump(owner, trans, animationTime, {here.x, here.y, zTarget}, jumpPower, curveType, delay, 1, /*loop=*/true,
                {}, LoopType::Incremental);
}

}  // namespace wick::CodeAnimatorExtensions
