#pragma once

#include "bake/pictures/Svg.h"

namespace bake {

/// Set on a copy that `data-mirror` made, so that its shade can still fall away from the light.
inline constexpr const char* kMirroredCopy = "data-mirrored-copy";

/// Writes out `<shadow>`, `<shine>`, `data-line`, `data-round`, `data-mirror` and the default typeface as plain SVG.
void DrawShortMarks(svg::Element root);

/// Turns `opacity` into the opacity of the one paint that a shape has. It looks the same, and saves the rasteriser a
/// layer as large as the picture for each such shape.
void FoldOpacityIntoPaint(svg::Element root);

/// Whether the element is a rectangle, circle, ellipse, line, polygon, polyline or path.
bool IsShape(svg::Element element);
bool HasStroke(svg::Element shape);
bool HasFill(svg::Element shape);

}  // namespace bake
