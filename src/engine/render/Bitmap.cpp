/*
 * Keeps pictures as rows of premultiplied RGBA pixels without gaps, and reads, pastes, halves and
 * writes them. Decode takes outside data through a signature check, a size check and stb_image,
 * then multiplies the colours by alpha, so that Halved can average each channel on its own.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
// Pixels are copied and written as raw bytes, so a Pixel must have no padding.
static_assert(sizeof(Pixel) == kChannels);

std::uint8_t ToByte(float value) {
    // Written so that NaN gives 0.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255.0f + 0.5f) : 0;
}

// Adding 127 rounds to the nearest: 100 * 50 gives 5127 / 255 = 20, where plain division would cut
// 19.6 down to 19.
std::uint8_t Multiply(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

std::uint8_t Mean(int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); }

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    return {Mean(p.r, q.r, r.r, s.r), Mean(p.g, q.g, r.g, s.g), Mean(p.b, q.b, r.b, s.b), Mean(p.a, q.a, r.a, s.a)};
}

/// The decoder knows many more formats, some without a signature; bytes from outside get to meet only these two.
bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF"); }

}  // namespace

Pixel Pixel::From(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // The cap comes before the multiplication, so no channel exceeds the alpha: a value of 2 at
    // alpha 0.5 gives 128, not 255.
    const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b), ToByte(alpha)};
}

// Negative sides count as zero. `_pixels` is declared after both sides, so it can be sized from
// them here.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Bitmap Bitmap::FromBytes(int width, int height, const std::uint8_t* rgba) {
    Bitmap bitmap(width, height);
    // For an empty size `rgba` is not read.
    if (!bitmap.Empty()) std::memcpy(bitmap.Data(), rgba, bitmap._pixels.size() * kChannels);
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // stb_image takes the length as an int.
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before its pixels take any memory.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
    if (width > kMaxDecodedSide || height > kMaxDecodedSide) return std::nullopt;

    // Asking for four channels makes stb_image fill in an alpha of 255 where the file has none, as
    // in a JPEG.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), &stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap = FromBytes(width, height, decoded.get());
    for (Pixel& p : bitmap._pixels) p = {Multiply(p.r, p.a), Multiply(p.g, p.a), Multiply(p.b, p.a), p.a};
    return bitmap;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    // Without any overlap, `At` would be asked for columns outside the pictures.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        // At x = -3, `left` is 0 and copying starts at the source's column 3.
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Bitmap Bitmap::Halved() const {
    // A width of 5 becomes 3: two pairs, and a last column that is averaged with itself. A single
    // pixel stays a single pixel, so a loop over levels must stop there.
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    if (half.Empty()) return half;
    const int pairs = _width / 2;
    for (int y = 0; y < half._height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        // In an odd height the last row is its own partner.
        const Pixel* lower = &At(0, std::min(2 * y + 1, _height - 1));
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < pairs; ++x) out[x] = Mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        if (const int last = _width - 1; pairs < half._width) {
            out[pairs] = Mean(upper[last], upper[last], lower[last], lower[last]);
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (Empty() || !stbi_write_png(file.c_str(), _width, _height, kChannels, Data(), _width * kChannels)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace engine
