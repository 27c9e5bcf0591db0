#pragma once

#include "bake/pictures/Geometry.h"
#include "bake/pictures/Svg.h"
#include "engine/render/Bitmap.h"

namespace bake {

/// Pixels, and the area of the drawing that they cover.
struct Raster {
    engine::Bitmap pixels{1, 1};
    Box area{-0.5, -0.5, 1, 1};

    /// From pixels of this raster to units of the drawing.
    Point ToDrawing(Point pixel) const;
    Box ToDrawing(const Box& pixelBox) const;
    bool IsClear() const;
};

/// Draws `area` of `content`, an element of plain SVG, at `density` pixels a unit. `source` is blamed for failures.
Raster Rasterise(svg::Element content, const Box& area, double density, svg::Element source);

/// Draws all of `content`, with just enough clear pixels round it for smooth edges.
Raster RasteriseTrimmed(svg::Element content, double density, svg::Element source);

}  // namespace bake
