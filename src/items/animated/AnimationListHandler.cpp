/*
 * Plays the listed animations on an item's skeleton, in turn or at random, and can lead back to
 * the animation that ran before. DoAction chooses, and both modes end in SetAnimationByIndex,
 * which plays the entry, refits the collision and queues the return. The resting name and the
 * excursion entry persist between calls, so that repeated taps still return to the same animation.
 */
#include "items/animated/AnimationListHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"

namespace mimsy {

using namespace engine;

void AnimationListHandler::Describe(Schema<AnimationListHandler>& schema) {
    schema.Extends<ActionsHandlerBase>()
        .Field("_animationIndex", &AnimationListHandler::_animationIndex)
        .Field("_animationMode", &AnimationListHandler::_animationMode)
        .Field("_loopAnimations", &AnimationListHandler::_loopAnimations)
        .Field("_animations", &AnimationListHandler::_animations)
        .Field("_resetWhenFinishingAnimation", &AnimationListHandler::_resetWhenFinishingAnimation)
        .Field("skeletonCollisionResizerHandler", &AnimationListHandler::_resizer)
        .Operation("SetNextAnimation", &AnimationListHandler::SetNextAnimation)
        .Operation("SetAnimationByIndex", &AnimationListHandler::SetAnimationByIndex)
        .Operation("TriggerOneTimeAnimation", &AnimationListHandler::TriggerOneTimeAnimation);
}

void AnimationListHandler::OnValidate() {
    for (const std::string& animation : _animations) CheckAnimationOf(*this, animation);
}

void AnimationListHandler::DoAction() {
    if (_animationMode == ItemSkeletonAnimationMode::Sequencial) return SetNextAnimation();
    // Random picks leave the stored index alone, so AnimationIndex tells only of steps in
    // sequence.
    SetAnimationByIndex(Random::Index(_animations.size()));
}

void AnimationListHandler::SetNextAnimation() {
    if (_animations.empty()) return Log::Info("There aren't animations in the list");
    // Wraps round: with three animations the index goes 0, 1, 2, 0. The check for an empty list
    // above prevents a remainder by zero.
    _animationIndex = (_animationIndex + 1) % static_cast<int>(_animations.size());
    SetAnimationByIndex(_animationIndex);
}

// Suppose "idle" is playing and a tap starts "jump": "idle" becomes the resting name and the entry
// of "jump" the excursion. A tap during "jump" finds the excursion still current and keeps "idle".
// Once "idle" is back, the next tap reads the name afresh.
void AnimationListHandler::SetAnimationByIndex(int index) {
    if (!IsListed(index)) return;
    Skeleton& skeleton = SkeletonOf(*this);
    // A second tap must not take the first one's animation for the resting one, or the toy would never stop.
    if (!_excursion || _excursion != skeleton.Current(0)) _restingAnimation = skeleton.CurrentName(0);

    const auto entry = skeleton.Play(_track, _animations[index], _loopAnimations);
    RefitAfter(entry, _resizer);
    // An empty name means that there is no animation to go back to, so nothing is queued and no
    // excursion is recorded.
    if (!_resetWhenFinishingAnimation || _restingAnimation.empty()) return;
    _excursion = entry;
    RefitAfter(skeleton.Queue(_track, _restingAnimation, _loopAnimations), _resizer);
}

void AnimationListHandler::TriggerOneTimeAnimation(int index) {
    // Bypasses the excursion and the resting name, so a return already recorded is not rewritten.
    // A derived class can move it to another track through OneTimeTrack.
    if (IsListed(index)) SkeletonOf(*this).Play(OneTimeTrack(), _animations[index]);
}

}  // namespace mimsy
