#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// The grade of a finished game. Anything but BAD is celebrated as a win.
enum class GameResult { BAD = 0, GOOD = 1, PERFECT = 2 };
ENGINE_ENUM(GameResult, BAD, GOOD, PERFECT);

}  // namespace mimsy
