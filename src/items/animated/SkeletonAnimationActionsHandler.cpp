/*
 * Registers two list handlers that behave alike and differ in the key under which content sets the
 * inherited track: `_customTrack` for the first and `_track` for the second.
 */
#include "items/animated/SkeletonAnimationActionsHandler.h"

namespace mimsy {

ENGINE_REGISTER(SkeletonAnimationActionsHandler);
ENGINE_REGISTER(SkeletonAnimationActionHandlerTrack);

void SkeletonAnimationActionsHandler::Describe(engine::Schema<SkeletonAnimationActionsHandler>& schema) {
    schema.Extends<AnimationListHandler>().Field("_customTrack", &SkeletonAnimationActionsHandler::_track);
}

void SkeletonAnimationActionHandlerTrack::Describe(engine::Schema<SkeletonAnimationActionHandlerTrack>& schema) {
    schema.Extends<AnimationListHandler>().Field("_track", &SkeletonAnimationActionHandlerTrack::_track);
}

}  // namespace mimsy
