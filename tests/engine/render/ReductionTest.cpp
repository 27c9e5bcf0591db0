/*
 * Checks that a picture shrunk strip by strip from its file has the same pixels as one shrunk
 * whole in memory, and that the scale chosen depends on the picture's size as well as on the ratio
 * asked for. The first test writes a generated pattern into the run's data folder and reads it
 * back through a Texture.
 */
#include "engine/render/Reduction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/PixelFile.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/ScratchRun.h"

namespace engine {
namespace {

using ReductionTest = ScratchRun;

// Red depends on both coordinates, so a shifted strip shows. The values wrap at 256: x 60 and y
// 150 give 9000, stored as 40.
Bitmap Pattern(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.At(x, y) = {static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(y * 7), 0, 255};
        }
    }
    return picture;
}

TEST_F(ReductionTest, AFileReadInStripsIsThePictureReducedWhole) {
    // Odd sides leave a remainder at the first halving.
    const Bitmap picture = Pattern(61, 151);
    const auto file = RunOptions::Current().dataFolder / "picture";
    files::Replace(file, EncodePixelFile(picture));
    const Texture texture(file, picture.Width(), picture.Height());

    for (const Reduction reduction : {Reduction{}, {0, true}, {1, false}, {2, true}, {5, false}}) {
        const Bitmap whole = reduction.Apply(picture);
        int top = 0;
        texture.ReadStrips(reduction, [&](const Bitmap& strip) {
            ASSERT_EQ(strip.Width(), reduction.Side(picture.Width()));
            // Keeps the comparison below from reading past the last row of `whole`.
            ASSERT_LE(top + strip.Height(), whole.Height());
            EXPECT_TRUE(std::equal(strip.Data(), strip.Data() + strip.Width() * strip.Height(), &whole.At(0, top)));
            top += strip.Height();
        });
        // Catches a reader that stops early, since the lambda checks only the strips that arrive.
        EXPECT_EQ(top, reduction.Side(picture.Height()));
    }
}

TEST_F(ReductionTest, OnlyBackdropsTakeTheStepBetweenHalvings) {
    EXPECT_FLOAT_EQ(Reduction::For(1920, 1080, 1.0f).Scale(), 1);
    EXPECT_FLOAT_EQ(Reduction::For(1920, 1080, 1.5f).Scale(), 2.0f / 3);
    EXPECT_FLOAT_EQ(Reduction::For(1920, 1080, 2.0f).Scale(), 0.5f);
    // The same ratio gave the large picture 2/3, but this small one keeps its full size.
    EXPECT_FLOAT_EQ(Reduction::For(300, 300, 1.5f).Scale(), 1);
}

}  // namespace
}  // namespace engine
