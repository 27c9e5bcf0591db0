#pragma once

#include "drive/Player.h"

namespace drive {

/// Carries out one line of the driver's language (docs/driver.md) and gives its answer, as one line of JSON.
std::string Answer(Player& player, const std::string& line);

}  // namespace drive
