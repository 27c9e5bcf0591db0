#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Back to front. A layer's value is both its id and its position.
enum class SortingLayer {
  Default,
  ItemOrCharacter,
  ChildView,
  SubChildView,
  Dragging,
  UI,
  PopUps
};
ENGINE_ENUM(SortingLayer, Default, ItemOrCharacter, ChildView, SubChildView,
            Dragging, UI, PopUps);

} // namespace engine
