#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// A side of the table: whose throw-in comes next, and whose score a board entry shows.
enum class AirHockeyTurn { PLAYER, COMPUTER };
ENGINE_ENUM(AirHockeyTurn, PLAYER, COMPUTER);

}  // namespace mimsy
