#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// From "#RRGGBB" or "#RRGGBBAA". Nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
