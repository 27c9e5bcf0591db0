#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace mimsy {

/// Fills the glass that a machine was given, if it is one. Anything else is left alone.
void FillGlassOn(const engine::Ref<engine::Object>& glass, engine::Color colour);

}  // namespace mimsy
