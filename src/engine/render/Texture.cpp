/*
 * Gives a picture its id and reads its pixels, from memory or from a file, in strips.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/render/PixelFile.h"

namespace engine {
namespace {

std::uint32_t NextId() {
    // Counting starts at 1, and the counter is atomic, so textures made on different threads get
    // different ids.
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(Bitmap pixels)
    : _id(NextId()), _width(pixels.Width()), _height(pixels.Height()), _pixels(std::move(pixels)) {}

Texture::Texture(std::filesystem::path file, int width, int height)
    : _id(NextId()), _width(width), _height(height), _file(std::move(file)) {}

const Texture& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return *white;
}

Bitmap Texture::ReadPixels() const {
    Bitmap pixels(_width, _height);
    int top = 0;
    ReadStrips({}, [&](const Bitmap& strip) {
        // Each strip goes in where the last one ended: after two strips of 64 rows, the third
        // starts at row 128.
        pixels.Paste(strip, 0, top);
        top += strip.Height();
    });
    return pixels;
}

void Texture::ReadStrips(Reduction reduction, const std::function<void(const Bitmap&)>& take) const {
    if (!_file.empty()) return ReadPixelStrips(_file, _width, _height, reduction, take);
    take(reduction.Apply(_pixels));
}

}  // namespace engine
