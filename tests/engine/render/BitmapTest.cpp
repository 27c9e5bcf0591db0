/*
 * Checks bitmaps by sending them through a PNG file and back, by feeding the decoder bytes that it
 * must refuse, and by pasting over the edges.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

std::string PngOf(const Bitmap& bitmap) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("bitmap-test-" + std::to_string(getpid()) + ".png");
    bitmap.SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(stream), {});
    std::filesystem::remove(file);
    return bytes;
}

TEST(BitmapTest, DecodingPremultiplies) {
    const auto decoded = Bitmap::Decode(PngOf(Bitmap(3, 2, {255, 100, 0, 128})));
    // 100 * 128 / 255 is 50.2, stored as 50.
    EXPECT_EQ(decoded, Bitmap(3, 2, {128, 50, 0, 128}));
}

TEST(BitmapTest, DamagedAndOversizedPicturesAreRefused) {
    const std::string png = PngOf(Bitmap(8, 8));
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"),
                                     png.substr(0, png.size() / 2), PngOf(Bitmap(Bitmap::kMaxDecodedSide + 1, 1))}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

TEST(BitmapTest, PastingLeavesOutWhatFallsOutside) {
    constexpr Pixel kRed{255, 0, 0, 255};
    Bitmap picture(3, 3), expected(3, 3);
    for (const Vec2i& corner : {Vec2i(-1, -1), Vec2i(2, 2), Vec2i(5, 0), Vec2i(0, -5)}) {
        picture.Paste(Bitmap(2, 2, kRed), corner.x, corner.y);
    }
    // Pasted at (-1, -1), a 2x2 square leaves one pixel at (0, 0), and at (2, 2) one in the far
    // corner; the other two miss the picture.
    expected.At(0, 0) = expected.At(2, 2) = kRed;
    EXPECT_EQ(picture, expected);
}

}  // namespace
}  // namespace engine
