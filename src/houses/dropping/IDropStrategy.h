#pragma once

#include <span>

#include "engine/physics/Queries.h"

namespace mimsy {

/// Decides where a dragged view may land, and takes it there.
class IDropStrategy {
public:
    /// What a ray straight down through the view met, nearest first.
    using Hits = std::span<const engine::physics::RayHit>;

    virtual ~IDropStrategy() = default;

    virtual void OnBeginDrag() = 0;
    /// Acts on what the last search found.
    virtual void Drop() = 0;
    /// In every frame of a drag: whether the view could be put down from where it is.
    virtual bool FindPossiblePlacements(Hits hits) = 0;
    /// After each search.
    virtual void CheckPlacement() = 0;
};

}  // namespace mimsy
