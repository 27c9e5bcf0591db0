#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// Whether a house is being furnished or played in.
enum class GameMode { Design, Play };
ENGINE_ENUM(GameMode, Design, Play);

}  // namespace mimsy
