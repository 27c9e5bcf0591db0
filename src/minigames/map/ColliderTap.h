#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace mimsy {

/// A tap on a collider in the world: a press that came down on it and is let go on it, while it is switched on.
class ColliderTap {
public:
    /// Asked once a frame; true in the frame of such a release.
    bool Tapped(const engine::Ref<engine::Collider>& collider);

private:
    bool _pressedOn = false;
};

}  // namespace mimsy
