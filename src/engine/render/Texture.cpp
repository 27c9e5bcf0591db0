#include "engine/render/Texture.h"

#include <atomic>

#include "engine/render/PixelFile.h"

namespace engine {
namespace {

std::uint32_t NextId() {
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

Bitmap Texture::ReadPixels(int level) const {
    if (_file.empty()) return level == 0 ? _pixels : ReadPixels(level - 1).Halved();
    Bitmap pixels = ReadPixelFile(_file, level);
    if (pixels.Width() != Bitmap::HalvedSide(_width, level) || pixels.Height() != Bitmap::HalvedSide(_height, level)) {
        throw std::runtime_error(_file.string() + " has changed its size since it was described");
    }
    return pixels;
}

}  // namespace engine
