#pragma once

#include "items/animated/AnimationListHandler.h"

namespace mimsy {

/// Plays the next animation of its list, or any of them, at each action: a lid, a lamp, a toy.
class SkeletonAnimationActionsHandler : public AnimationListHandler {
public:
    static void Describe(engine::Schema<SkeletonAnimationActionsHandler>& schema);
};

/// The same by another name, so that an item can have a second list on a track of its own.
class SkeletonAnimationActionHandlerTrack : public AnimationListHandler {
public:
    static void Describe(engine::Schema<SkeletonAnimationActionHandlerTrack>& schema);
};

}  // namespace mimsy
