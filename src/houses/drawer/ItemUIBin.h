#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// Marks the bin of the drawer: an item that is let go over it is thrown away. Its object must take touches.
class ItemUIBin : public engine::Component {
public:
    /// The bin at a screen point, or empty.
    static engine::Ref<ItemUIBin> At(engine::Vec2 screenPoint);

    /// It grows while an item is held over it.
    void SetHovered(bool hovered);
};

}  // namespace mimsy
