/*
 * Gives item handlers one way to find their skeleton, check animation names against its rig and
 * refit the touch outline after playback.
 */
#include "items/animated/ItemSkeleton.h"

#include "engine/skeleton/Skeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

Skeleton& SkeletonOf(const Component& handler) {
    const auto skeleton = FindOwn<Skeleton>(handler.GetObject());
    if (!skeleton || !skeleton->Rig())
        throw ContentError(handler.Class().name + " needs a Skeleton on or below its object");
    return *skeleton;
}

void CheckAnimationOf(const Component& handler, std::string_view animation) {
    SkeletonOf(handler).Rig()->CheckAnimation(animation);
}

void RefitAfter(const Ref<TrackEntry>& entry, const Ref<SkeletonCollisionResizerHandler>& resizer) {
    // Without an entry or a resizer nothing is subscribed, so callers can pass on the result of
    // Play unchecked.
    if (entry && resizer)
        entry->Completed.Subscribe(*resizer, [resizer](TrackEntry&) { resizer->RecalculateCollider(); });
}

}  // namespace mimsy
