#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// Back to front. A layer's value is both its id and its position.
enum class SortingLayer { Default, ItemOrCharacter, ChildView, SubChildView, Dragging, UI, PopUps };
ENGINE_ENUM(SortingLayer, Default, ItemOrCharacter, ChildView, SubChildView, Dragging, UI, PopUps);

}  // namespace engine
