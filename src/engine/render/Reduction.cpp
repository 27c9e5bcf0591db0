#include "engine/render/Reduction.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

/// The eye does not notice a picture magnified by this much.
constexpr float kToleratedMagnification = 1.1f;
constexpr float kTwoThirds = 2.0f / 3;
/// For a smaller picture the step between two halvings saves too little to pay for uploading it once more as it zooms.
constexpr int kPixelsWorthTwoThirds = 1 << 19;

/// Of three pixels in a line, the outer two each take half of the middle one.
struct Sources {
    Sources(int reduced, int side)
        : outer(std::min(reduced / 2 * 3 + reduced % 2 * 2, side - 1)),
          middle(std::min(reduced / 2 * 3 + 1, side - 1)) {}

    int outer, middle;
};

Pixel Blend(const Pixel& corner, const Pixel& beside, const Pixel& above, const Pixel& centre) {
    // Most of a picture is flat colour.
    const auto bits = [](const Pixel& pixel) { return std::bit_cast<std::uint32_t>(pixel); };
    if (bits(corner) == bits(beside) && bits(corner) == bits(above) && bits(corner) == bits(centre)) return corner;

    const auto blend = [](int most, int some, int alsoSome, int least) {
        return static_cast<std::uint8_t>((4 * most + 2 * (some + alsoSome) + least + 4) / 9);
    };
    return {blend(corner.r, beside.r, above.r, centre.r), blend(corner.g, beside.g, above.g, centre.g),
            blend(corner.b, beside.b, above.b, centre.b), blend(corner.a, beside.a, above.a, centre.a)};
}

Bitmap TwoThirdsOf(const Bitmap& picture) {
    constexpr Reduction kStep{.twoThirds = true};
    Bitmap reduced(kStep.Side(picture.Width()), kStep.Side(picture.Height()));
    for (int y = 0; y < reduced.Height(); ++y) {
        const Sources rows(y, picture.Height());
        const Pixel *outer = &picture.At(0, rows.outer), *middle = &picture.At(0, rows.middle);
        Pixel* out = &reduced.At(0, y);
        for (int x = 0, width = reduced.Width(), side = picture.Width(); x < width; ++x) {
            const Sources columns(x, side);
            out[x] = Blend(outer[columns.outer], outer[columns.middle], middle[columns.outer], middle[columns.middle]);
        }
    }
    return reduced;
}

}  // namespace

Reduction Reduction::For(int width, int height, float texelsPerPixel) {
    const float surplus = texelsPerPixel * kToleratedMagnification;
    const int mostHalvings = std::bit_width(static_cast<unsigned>(std::min(width, height))) - 1;
    Reduction reduction{.halvings = std::clamp(std::ilogb(surplus), 0, mostHalvings)};
    reduction.twoThirds = reduction.Side(width) * reduction.Side(height) >= kPixelsWorthTwoThirds &&
                          surplus * reduction.Scale() * kTwoThirds >= 1;
    return reduction;
}

float Reduction::Scale() const { return (twoThirds ? kTwoThirds : 1) / static_cast<float>(1 << halvings); }

int Reduction::Side(int side) const {
    const int halved = (side + (1 << halvings) - 1) >> halvings;
    return twoThirds ? (2 * halved + 2) / 3 : halved;
}

Bitmap Reduction::Apply(Bitmap pixels) const {
    for (int i = 0; i < halvings; ++i) pixels = pixels.Halved();
    return twoThirds ? TwoThirdsOf(pixels) : std::move(pixels);
}

}  // namespace engine
