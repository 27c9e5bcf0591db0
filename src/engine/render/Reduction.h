#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// How much smaller than its full size a picture is kept: halved some times, and then perhaps shrunk to two thirds.
struct Reduction {
    int halvings = 0;
    bool twoThirds = false;

    /// The most that leaves about one of the picture's pixels for each of the screen's.
    static Reduction For(int width, int height, float texelsPerPixel);

    float Scale() const;
    /// What becomes of a side, rounded up.
    int Side(int side) const;
    /// A picture can be reduced in strips of any multiple of this many rows, with the same result as when whole.
    int RowsTogether() const { return (twoThirds ? 3 : 1) << halvings; }
    Bitmap Apply(Bitmap pixels) const;
};

}  // namespace engine
