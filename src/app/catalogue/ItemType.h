#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// Furniture moves only while the house is being designed; a prop always does.
enum class ItemType { Furniture, Prop };
ENGINE_ENUM(ItemType, Furniture, Prop);

}  // namespace mimsy
