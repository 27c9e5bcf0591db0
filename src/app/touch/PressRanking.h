#pragma once

#include <span>

#include "app/touch/IPressable.h"

namespace mimsy {

/// Of the pressables under one finger, the one that the player means; empty when there are none. What is drawn in front
/// wins, and something that lies inside another always wins over its container.
engine::Ref<IPressable> TopPressable(std::span<const engine::Ref<IPressable>> hits);

}  // namespace mimsy
