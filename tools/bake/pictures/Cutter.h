#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Portfolio.h"
#include "bake/pictures/Rasteriser.h"

namespace bake {

/// One sprite's worth of a drawing. Measures are those of the SVG.
struct Cutout {
    /// The part's id; empty for the whole picture.
    std::string name;
    /// The id of the part that this one lies in, if any.
    std::string parent;
    Raster raster;
    /// Left, top, right and bottom; empty unless the picture is sliced.
    std::vector<double> border;
    /// From the part's coordinates to those of the drawing.
    cairo_matrix_t placement{1, 0, 0, 1, 0, 0};
    bool hidden = false;
};

/// A drawing in one palette.
struct Sheet {
    std::string path, variant;
    /// One clear pixel if the drawing has only parts.
    Cutout whole;
    /// In draw order.
    std::vector<Cutout> parts;

    /// Where content finds the cutout: `houses/fridge/door@pink`.
    std::string PathOf(const Cutout& cutout) const;
};

/// Bakes a drawing or an icon, with its variants. Nothing for a library.
std::vector<Sheet> Cut(const std::string& path, const Portfolio& portfolio);

}  // namespace bake
