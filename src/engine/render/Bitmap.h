#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One pixel, its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: premultiplied pixels, top row first.
class Bitmap {
public:
    /// The longest side that `Decode` accepts.
    static constexpr int kMaxDecodedSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    /// From `width * height` premultiplied RGBA pixels.
    static Bitmap FromBytes(int width, int height, const std::uint8_t* rgba);
    /// Reads a PNG or JPEG from outside the game. Nothing when it is damaged or too large.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    /// Copies `source` over this picture with its top left corner at (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
    /// Half the size, rounded up: the next mipmap level.
    Bitmap Halved() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
