#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Coverage.h"
#include "engine/render/Reduction.h"

namespace engine {

/// An unchanging picture that can be drawn. Textures are cheap: the renderer packs those on screen into one atlas, at
/// the size at which they are seen, so any number of small ones (a glyph each) costs one draw call. Always held by
/// `std::shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap pixels);
    /// A baked picture, whose file is read only when its pixels are needed.
    Texture(std::filesystem::path file, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Plain white, for solid colours.
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Never reused within a process.
    std::uint32_t Id() const { return _id; }
    /// A copy of the pixels. Both throw when a baked file is missing or damaged.
    Bitmap ReadPixels() const;
    /// The reduced picture, as strips of whole rows from the top down.
    void ReadStrips(Reduction reduction, const std::function<void(const Bitmap&)>& take) const;

    /// What of the picture shows, once its pixels have been read for the graphics device; null before. It is kept by
    /// the device, on the main thread, which alone reads it.
    const Coverage* Covered() const { return _coverage.get(); }
    void KeepCoverage(Coverage coverage) const { _coverage = std::make_shared<const Coverage>(std::move(coverage)); }

private:
    std::uint32_t _id;
    int _width;
    int _height;
    std::filesystem::path _file;
    Bitmap _pixels;
    mutable std::shared_ptr<const Coverage> _coverage;
};

}  // namespace engine
