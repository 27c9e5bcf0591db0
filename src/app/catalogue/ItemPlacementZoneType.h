#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// Where an item may be set down, and which part of a room a surface covers.
enum class ItemPlacementZoneType { Floor, Wall, Undefined };
ENGINE_ENUM(ItemPlacementZoneType, Floor, Wall, Undefined);

}  // namespace mimsy
