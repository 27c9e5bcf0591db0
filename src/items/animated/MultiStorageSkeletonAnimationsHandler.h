#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

class SkeletonCollisionResizerHandler;

/// The animations of one door of a storage. The first stands for the state that the door starts in.
template <class Animation>
struct DoorAnimations {
    static void Describe(engine::Schema<DoorAnimations>& schema) {
        schema.Field("GroupName", &DoorAnimations::GroupName)
            .Field("AnimationIndex", &DoorAnimations::AnimationIndex)
            .Field("Animations", &DoorAnimations::Animations);
    }

    /// Moves on to the next. The list must not be empty.
    const Animation& Step() {
        AnimationIndex = (AnimationIndex + 1) % static_cast<int>(Animations.size());
        return Animations[AnimationIndex];
    }

    /// That of a surface group of the item's ItemStorageHandler.
    std::string GroupName;
    int AnimationIndex = 0;
    std::vector<Animation> Animations;
};

/// Moves the doors and drawers of a storage as they are tapped. Each plays on the track of its place in the list, so
/// several can stand open.
class MultiStorageSkeletonAnimationsHandler : public engine::Component {
public:
    using AnimationSetup = DoorAnimations<std::string>;

    static void Describe(engine::Schema<MultiStorageSkeletonAnimationsHandler>& schema);

    std::vector<AnimationSetup>& AnimationsByGroup() { return _animationsByGroup; }
    void IncrementAnimationByGroupName(const std::string& groupName);
    /// Beware that this plays on the track numbered `animationIndex`, and not on the group's own.
    void SetAnimationByIndex(const std::string& groupName, int animationIndex);

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    std::vector<AnimationSetup> _animationsByGroup;
    engine::Ref<SkeletonCollisionResizerHandler> _resizer;
};

struct NamedSkeletonAnimation {
    static void Describe(engine::Schema<NamedSkeletonAnimation>& schema);

    std::string AnimationName;
    engine::BoundEvent<> OnPlayed;
};

/// The same for a storage whose doors share track 0, with an event for each animation.
class MultiStorageSkeletonAnimationsHandlerBetter : public engine::Component {
public:
    using AnimationSetup = DoorAnimations<NamedSkeletonAnimation>;

    static void Describe(engine::Schema<MultiStorageSkeletonAnimationsHandlerBetter>& schema);

    std::vector<AnimationSetup>& AnimationsByGroup() { return _animationsByGroup; }
    void IncrementAnimationByGroupName(const std::string& groupName);

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    std::vector<AnimationSetup> _animationsByGroup;
    engine::Ref<SkeletonCollisionResizerHandler> _resizer;
};

}  // namespace mimsy
