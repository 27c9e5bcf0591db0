#pragma once

#include <vector>

#include "bake/pictures/Geometry.h"
#include "engine/render/Bitmap.h"

/// What can be learnt from a picture's alpha. All measures are pixels.
namespace bake {

/// The box round the pixels that are at least that opaque; empty if there are none.
Box BoundsOf(const engine::Bitmap& picture, int leastAlpha);

/// The box round what is solid. Shadows and glows are not, unless the picture has nothing more solid.
Box SolidBoundsOf(const engine::Bitmap& picture);

/// A few simple polygons round what is solid, largest first. Holes are filled: a finger in a ring has hit it.
std::vector<Polygon> OutlineOf(const engine::Bitmap& picture);

/// The box round the lowest solid pixels: the feet, the legs or the plinth.
Box BaseOf(const engine::Bitmap& picture);

}  // namespace bake
