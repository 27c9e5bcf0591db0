#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Portfolio.h"

namespace bake {

/// The names of the palettes that a drawing is baked in, besides its own colours.
std::vector<std::string> VariantsOf(svg::Element root);

/// Turns a drawing as written into plain SVG, in place: colours named, reused things copied in, marks drawn.
/// Its parts keep their marks. `variant` is empty for the drawing's own colours.
void Expand(svg::Element root, const std::string& variant, const Portfolio& portfolio);

}  // namespace bake
