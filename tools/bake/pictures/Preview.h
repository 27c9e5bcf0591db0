#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/Portfolio.h"

namespace bake {

/// Writes one PNG that shows the drawings (SVG files, or content paths such as `icons/star`) as they are baked, in
/// every palette. `withParts` adds each part, and marks pivots and touch outlines.
void WritePreview(const std::vector<std::string>& drawings, bool withParts, const Portfolio& portfolio,
                  const std::filesystem::path& file);

}  // namespace bake
