/*
 * Steps the doors of a storage through their animation lists as its surface groups are pressed.
 * Each handler subscribes to the ItemStorageHandler on its object, looks up the pressed group by
 * name, advances that door's index and plays the result on the item's skeleton. The first handler
 * gives each list entry its own track, while the second plays them all on track 0 and raises an
 * event for the animation played.
 */
#include "items/animated/MultiStorageSkeletonAnimationsHandler.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "houses/storage/ItemStorageHandler.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// Null when the group is not listed, or has nothing to play.
template <class Setup>
Setup* FindDoor(std::vector<Setup>& doors, const std::string& groupName) {
    // Should two entries share a group name, the first is found. The result points into the vector
    // itself, so stepping it changes the stored index.
    const auto found = std::ranges::find(doors, groupName, &Setup::GroupName);
    return found != doors.end() && !found->Animations.empty() ? &*found : nullptr;
}

}  // namespace

ENGINE_REGISTER(MultiStorageSkeletonAnimationsHandler);

void MultiStorageSkeletonAnimationsHandler::Describe(Schema<MultiStorageSkeletonAnimationsHandler>& schema) {
    schema.Extends<Component>()
        .Field("_animationsByGroup", &MultiStorageSkeletonAnimationsHandler::_animationsByGroup)
        .Field("skeletonCollisionResizerHandler", &MultiStorageSkeletonAnimationsHandler::_resizer);
}

void MultiStorageSkeletonAnimationsHandler::OnValidate() {
    // Checks every listed name up front, so a missing animation is reported here and not at the
    // first tap on its door.
    for (const AnimationSetup& door : _animationsByGroup) {
        for (const std::string& animation : door.Animations) CheckAnimationOf(*this, animation);
    }
}

void MultiStorageSkeletonAnimationsHandler::OnCreate() {
    GetComponent<ItemStorageHandler>()->OnPressStorage.Subscribe(
        *this, &MultiStorageSkeletonAnimationsHandler::IncrementAnimationByGroupName);
}

void MultiStorageSkeletonAnimationsHandler::IncrementAnimationByGroupName(const std::string& groupName) {
    AnimationSetup* door = FindDoor(_animationsByGroup, groupName);
    if (!door) return;
    // The distance from the start of the vector is the door's place in the list: the third entry
    // plays on track 2. Reordering the list therefore changes the tracks.
    const int track = static_cast<int>(door - _animationsByGroup.data());
    // Step moves the index before it reads. With two animations and index 0 the first press plays
    // entry 1, and the next wraps to entry 0.
    RefitAfter(SkeletonOf(*this).Play(track, door->Step()), _resizer);
}

void MultiStorageSkeletonAnimationsHandler::SetAnimationByIndex(const std::string& groupName, int animationIndex) {
    AnimationSetup* door = FindDoor(_animationsByGroup, groupName);
    if (!door) return;
    // An index outside the list makes `at` throw before anything plays, and the stored index keeps
    // its old value.
    RefitAfter(SkeletonOf(*this).Play(animationIndex, door->Animations.at(animationIndex)), _resizer);
    // The next press steps on from here: after a jump to 1 in a list of three it plays entry 2.
    door->AnimationIndex = animationIndex;
}

void NamedSkeletonAnimation::Describe(Schema<NamedSkeletonAnimation>& schema) {
    schema.Required("AnimationName", &NamedSkeletonAnimation::AnimationName)
        .Field("OnPlayed", &NamedSkeletonAnimation::OnPlayed)
        .Shorthand("AnimationName");
}

ENGINE_REGISTER(MultiStorageSkeletonAnimationsHandlerBetter);

void MultiStorageSkeletonAnimationsHandlerBetter::Describe(
    Schema<MultiStorageSkeletonAnimationsHandlerBetter>& schema) {
    schema.Extends<Component>()
        .Field("_animationsByGroup", &MultiStorageSkeletonAnimationsHandlerBetter::_animationsByGroup)
        .Field("skeletonCollisionResizerHandler", &MultiStorageSkeletonAnimationsHandlerBetter::_resizer);
}

void MultiStorageSkeletonAnimationsHandlerBetter::OnValidate() {
    for (const AnimationSetup& door : _animationsByGroup) {
        for (const auto& animation : door.Animations) CheckAnimationOf(*this, animation.AnimationName);
    }
}

void MultiStorageSkeletonAnimationsHandlerBetter::OnCreate() {
    GetComponent<ItemStorageHandler>()->OnPressStorage.Subscribe(
        *this, &MultiStorageSkeletonAnimationsHandlerBetter::IncrementAnimationByGroupName);
}

void MultiStorageSkeletonAnimationsHandlerBetter::IncrementAnimationByGroupName(const std::string& groupName) {
    AnimationSetup* door = FindDoor(_animationsByGroup, groupName);
    if (!door) return;
    const NamedSkeletonAnimation& animation = door->Step();
    // On the shared track a press on one door takes over from whatever another door was playing
    // there.
    RefitAfter(SkeletonOf(*this).Play(0, animation.AnimationName), _resizer);
    // Raised as soon as Play has been called, without waiting for the animation to complete.
    animation.OnPlayed.Raise();
}

}  // namespace mimsy
