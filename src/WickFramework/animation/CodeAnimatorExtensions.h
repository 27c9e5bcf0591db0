/*
 * Declares shorthand for moving, scaling, fading, turning and hopping, with defaults for most of
 * the timing. Every function returns a TapAnimation, through which the animation can be stopped;
 * dropping the handle lets it run on. The owner bounds its life: once the owner is gone, Playback
 * moves nothing further and calls no callback. The order of the parameters differs between the
 * functions, so check the positions when one call is turned into another.
 */
#pragma once

#include "WickFramework/animation/CodeAnimation.h"

/// One-line forms of the usual code animations. Each takes its owner first, and works in local coordinates unless told
/// otherwise.
namespace wick::CodeAnimatorExtensions {

using Owner = const engine::Entity&;
using Done = std::function<void()>;
using enum CurveType;

// onComplete comes after the last iteration; an animation that was stopped does not call it.
TapAnimation Move(Owner owner, engine::Object& trans, engine::Vec3 target, float animationTime,
                  CurveType curveType = IN_OUT_SINE, float delay = 0, bool localPos = true, Done onComplete = {});
// The iterations count single runs of the curve, and are ignored while loop is true.
TapAnimation MoveX(Owner owner, engine::Object& trans, float target, float animationTime,
                   CurveType curveType = IN_OUT_SINE, float delay = 0, int iterations = 1, bool loop = false,
                   bool localPos = true, Done onComplete = {});
// Can run beside a MoveX on the same object, because neither has a target for the other's axis.
TapAnimation MoveY(Owner owner, engine::Object& trans, float target, float animationTime,
                   CurveType curveType = IN_OUT_SINE, float delay = 0, int iterations = 1, bool loop = false,
                   bool localPos = true, Done onComplete = {});

// The target is an absolute local scale: 2 gives a scale of 2, and not twice the present one.
TapAnimation Scale(Owner owner, engine::Object& trans, engine::Vec3 target, float animationTime,
                   CurveType curveType = IN_OUT_SINE, float delay = 0, int iterations = 1, Done onComplete = {});
/// Swells by a tenth and back, each way in `animationTime`.
TapAnimation Pulse(Owner owner, engine::Object& trans, float animationTime = 0.2f, CurveType curveType = IN_OUT_SINE,
                   Done onComplete = {}, float delay = 0);
/// Pulses without end.
TapAnimation ScaleBeating(Owner owner, engine::Object& trans, float animationTime = 0.2f,
                          CurveType curveType = IN_OUT_SINE, float delay = 0);
/// Vanishes at once, and grows to `target` or else to the scale that it had.
TapAnimation ScaleIn(Owner owner, engine::Object& trans, std::optional<engine::Vec3> target = {},
                     float animationTime = 0.4f, CurveType curveType = OUT_BACK, float delay = 0, Done onComplete = {});
// The object is neither switched off nor destroyed at the end; a caller who wants that can do it
// in onComplete.
TapAnimation ScaleOut(Owner owner, engine::Object& trans, float animationTime = 0.25f, CurveType curveType = OUT_BACK,
                      Done onComplete = {});

// BlendMotion is not steerable: a colour blend runs on through a Pause on its handle, and its end
// does not turn IsPlaying false. Stop does work. The same goes for the fades below.
TapAnimation ColorBlend(Owner owner, engine::SpriteRenderer& sRenderer, engine::Color col, float animationTime = 0.25f,
                        CurveType curveType = IN_OUT_SINE, float delay = 0, Done onComplete = {});
// Starts from the present alpha and not from zero, so a sprite that should appear from nothing has
// to be made transparent beforehand.
TapAnimation FadeIn(Owner owner, engine::SpriteRenderer& sRenderer, float animationTime = 0.25f, float finalAlpha = 1,
                    CurveType curveType = IN_OUT_SINE, float delay = 0, Done onComplete = {});
// The renderer stays as it is; with the default finalAlpha the sprite is merely transparent.
TapAnimation FadeOut(Owner owner, engine::SpriteRenderer& sRenderer, float animationTime = 0.25f, float finalAlpha = 0,
                     CurveType curveType = IN_OUT_SINE, float delay = 0, Done onComplete = {});
TapAnimation FadeIn(Owner owner, engine::Image& image, float animationTime = 0.25f, float finalAlpha = 1,
                    CurveType curveType = IN_OUT_SINE, float delay = 0, Done onComplete = {});
TapAnimation FadeOut(Owner owner, engine::Image& image, float animationTime = 0.25f, float finalAlpha = 0,
                     CurveType curveType = IN_OUT_SINE, float delay = 0, Done onComplete = {});

/// To Euler angles, in degrees.
TapAnimation AnimatedRotation(Owner owner, engine::Object& trans, engine::Vec3 target, float animationTime = 1,
                              CurveType curveType = LINEAR, bool loop = false, LoopType loopType = LoopType::Yoyo);
// A quarter turn in each `animationTime`, without end.
TapAnimation LoopRotationX(Owner owner, engine::Object& trans, float animationTime = 1, CurveType curveType = LINEAR);
// Turns until its handle is stopped, or its owner or object is gone.
TapAnimation LoopRotationY(Owner owner, engine::Object& trans, float animationTime = 1, CurveType curveType = LINEAR);
TapAnimation LoopRotationZ(Owner owner, engine::Object& trans, float animationTime = 1, CurveType curveType = LINEAR);

// jumpPower is the height added to y halfway along the curve, on top of the straight line to the
// target.
TapAnimation Jump(Owner owner, engine::Object& trans, float animationTime, engine::Vec3 target, float jumpPower,
                  CurveType curveType = IN_OUT_SINE, float delay = 0, int iterations = 1, bool loop = false,
                  Done onComplete = {}, LoopType loopType = LoopType::Yoyo);
// These two hop on without end. The other two coordinates of the first landing are read from the world position.
TapAnimation JumpX(Owner owner, engine::Object& trans, float animationTime, float xTarget, float jumpPower,
                   CurveType curveType = IN_OUT_SINE, float delay = 0);
// zTarget is absolute. The stride of the later hops is its distance from the z at the start.
TapAnimation JumpZ(Owner owner, engine::Object& trans, float animationTime, float zTarget, float jumpPower,
                   CurveType curveType = IN_OUT_SINE, float delay = 0);

}  // namespace wick::CodeAnimatorExtensions
