#pragma once

#include "engine/scene/Object.h"

namespace mimsy {

/// A box of an object's own, in the world. Without `considerRotation` it only moves along, neither turned nor scaled.
inline engine::Rect BoxToWorld(const engine::Object& owner, const engine::Rect& box, bool considerRotation) {
    if (considerRotation) return owner.ToWorld().Bounds(box);
    const engine::Vec2 pivot = owner.Position();
    return {box.min + pivot, box.max + pivot};
}

}  // namespace mimsy
