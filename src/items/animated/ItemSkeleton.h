#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
class TrackEntry;
}  // namespace engine

namespace mimsy {

class SkeletonCollisionResizerHandler;

/// The skeleton that draws a handler's item. Throws `ContentError` when there is none.
engine::Skeleton& SkeletonOf(const engine::Component& handler);

/// For a handler's OnValidate: throws `ContentError` unless its item's rig has the animation.
void CheckAnimationOf(const engine::Component& handler, std::string_view animation);

/// Refits the item's touch outline whenever the entry completes a pass. The resizer may be empty.
void RefitAfter(const engine::Ref<engine::TrackEntry>& entry,
                const engine::Ref<SkeletonCollisionResizerHandler>& resizer);

}  // namespace mimsy
