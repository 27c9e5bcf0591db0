/*
 * Checks the record of which cells of a picture show anything, and that drawing from it changes
 * nothing on the screen. The first tests mark single pixels or a small block and ask the Coverage
 * which cells are filled, at full size and from a halved picture. The last draws one shared
 * texture twice: the first drawing leaves its coverage on the texture and the second uses it, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Coverage.h"
#include "engine/render/FramePlan.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

// No colour channel exceeds alpha, as premultiplied pixels require.
constexpr Pixel kInk{40, 80, 120, 160};

/// A translucent ring on a clear square, the shape of a rainbow's band: most of its box shows nothing.
Bitmap Ring(int side) {
    Bitmap ring(side, side);
    const float middle = static_cast<float>(side) / 2, outer = middle - 2, inner = outer - 10;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distances are measured from pixel centres, hence the half. For a side of 320 the
            // band lies between 148 and 158 from the middle.
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - middle, static_cast<float>(y) + 0.5f - middle);
            if (distance >= inner && distance <= outer) ring.At(x, y) = kInk;
        }
    }
    return ring;
}

TEST(CoverageTest, CountsTheCellsWithinReachOfWhatShows) {
    Bitmap picture(64, 48);
    picture.At(3, 3) = kInk;    // well inside the first cell
    picture.At(15, 20) = kInk;  // on the edge between two columns of the second row
    Coverage coverage(picture.Width(), picture.Height());
    coverage.Add(picture, 0, 1);

    // 64x48 pixels in 4 columns and 3 rows make cells of 16 pixels, so x = 15 is the last pixel of
    // column 0 and y = 20 lies in row 1.
    ASSERT_EQ(coverage.Columns(), 4);
    ASSERT_EQ(coverage.Rows(), 3);
    EXPECT_TRUE(coverage.IsFilled(0, 0));
    EXPECT_FALSE(coverage.IsFilled(1, 0));
    EXPECT_TRUE(coverage.IsFilled(0, 1));
    EXPECT_TRUE(coverage.IsFilled(1, 1)) << "filtering reaches past the edge of a cell";
    EXPECT_FALSE(coverage.IsFilled(2, 1));
    EXPECT_FALSE(coverage.IsFilled(3, 2));
    EXPECT_FLOAT_EQ(coverage.FilledShare(), 3.0f / 12);
    // Rows count downwards from the top of the picture while their edges are fractions measured
    // from the bottom, so row 0 starts at 1.
    EXPECT_FLOAT_EQ(coverage.RowEdge(0), 1);
    EXPECT_FLOAT_EQ(coverage.RowEdge(3), 0);
    EXPECT_FLOAT_EQ(coverage.ColumnEdge(1), 0.25f);
}

TEST(CoverageTest, AReducedPictureCountsTheSameCellsInFullPixels) {
    Bitmap full(64, 64);
    for (int y = 40; y < 44; ++y) {
        for (int x = 40; x < 44; ++x) full.At(x, y) = kInk;
    }
    const Reduction halved{.halvings = 1};
    Coverage whole(64, 64), reduced(64, 64);
    whole.Add(full, 0, 1);
    reduced.Add(halved.Apply(full), 0, halved.Scale());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Reducing may spread a picture into further cells but must not lose one, so the
            // comparison goes one way.
            if (whole.IsFilled(column, row)) EXPECT_TRUE(reduced.IsFilled(column, row)) << column << ", " << row;
        }
    }
    EXPECT_TRUE(reduced.IsFilled(2, 2));
    EXPECT_FALSE(reduced.IsFilled(0, 0));
}

/// Once the device has read a picture, it is drawn as the cells that show; the screen must not tell.
TEST(CoverageTest, DrawingOnlyTheCellsThatShowGivesTheSamePicture) {
    gl::Context::UseOffscreen();
    const auto ring = std::make_shared<Texture>(Ring(320));
    const auto draw = [&ring](int& indices) {
        DrawList list;
        list.Reset(320, 180);
        list.background = {0.9f, 0.8f, 0.7f, 1};
        Painter painter(list);
        painter.SetView({{0, 0}, {320, 180}});
        painter.DrawTexture(*ring, Rect::FromCorner({37.3f, 11.6f}, {231.5f, 150.2f}), Affine::From({0, 0}));
        // Cache, plan and device are new in each drawing; what carries over is held by the
        // texture.
        TextureCache cache;
        FramePlan plan;
        plan.Build(list, cache);
        gl::Device device(gl::Device::Output::Memory);
        device.Draw(list, plan, cache, std::array{list.screen});
        indices = static_cast<int>(list.indices.size());
        return device.ReadBack(list.screen);
    };

    int quadIndices = 0, meshIndices = 0;
    const Bitmap whole = draw(quadIndices);
    ASSERT_NE(ring->Covered(), nullptr) << "the device keeps what it learnt of the picture";
    const Bitmap cells = draw(meshIndices);
    // One quad is two triangles, six indices; a larger number shows that the second drawing really
    // used cells.
    EXPECT_EQ(quadIndices, 6);
    EXPECT_GT(meshIndices, 6);

    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const Pixel a = whole.At(x, y), b = cells.At(x, y);
            differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
