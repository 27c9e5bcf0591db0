#pragma once

#include "engine/scene/Object.h"

namespace mimsy {

/// Destroys all of its children.
inline void ClearContainer(const engine::Object& container) {
    for (const auto& child : container.Children()) child->Destroy();
}

}  // namespace mimsy
