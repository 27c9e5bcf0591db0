#pragma once

#include "bake/pictures/Svg.h"

namespace bake {

/// Set on each group that is clipped to a base shape, and so adds nothing to a picture's extent.
inline constexpr const char* kInsideBase = "data-inside-base";

/// Writes out `data-shade` and `data-clip` as plain SVG: markings clipped to their base, under one crescent of shade.
void DrawShadeAndClips(svg::Element root);

}  // namespace bake
