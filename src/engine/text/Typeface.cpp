/*
 * Reads measures and renders glyph pictures from a font file through FreeType. Measures are taken
 * in unscaled font units and turned into ems, so the pixel size that Rasterise sets on the shared
 * face does not affect them. Rasterise loads a character into the face and RenderLoaded then draws
 * from there, so no other load may come between. The const methods still change the face, so calls
 * on one typeface must not overlap across threads.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// FreeType takes the stroke radius in 64ths of a pixel: 2.5 pixels become 160.
constexpr float kSubpixelsPerPixel = 64.0f;

/// Replaces `glyph` by a picture of itself and reads that.
GlyphBitmap Render(FT_Glyph& glyph) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        return {};
    }
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& source = rendered->bitmap;
    GlyphBitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), rendered->left, rendered->top, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are copied one by one because `pitch`, the step between them, may be larger than
        // the width.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

/// Adds `top` to `bottom` wherever the two overlap.
void Overlay(GlyphBitmap& bottom, const GlyphBitmap& top) {
    const int shiftX = top.left - bottom.left;
    // `top` counts upwards and rows count downwards, hence the swapped order: with tops at 12 and
    // 10, row 0 of the upper picture lands on row 2 of the lower.
    const int shiftY = bottom.top - top.top;
    for (int y = std::max(0, -shiftY); y < std::min(top.height, bottom.height - shiftY); ++y) {
        for (int x = std::max(0, -shiftX); x < std::min(top.width, bottom.width - shiftX); ++x) {
            std::uint8_t& pixel = bottom.coverage[(y + shiftY) * bottom.width + x + shiftX];
            // The sum is capped, since 200 + 100 would otherwise wrap round to 44.
            pixel = static_cast<std::uint8_t>(std::min(255, pixel + top.coverage[y * top.width + x]));
        }
    }
}

}  // namespace

struct Typeface::Library {
    FT_Library handle = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float capHeight = 0.0f;

    ~Library() {
        // The stroker goes before the library it was made from, which takes the face with it. Both
        // calls accept null, as after a constructor that failed halfway.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    /// Renders the loaded glyph or, with a radius, a band along its contours.
    GlyphBitmap RenderLoaded(float radius) const {
        FT_Glyph glyph = nullptr;
        // Takes a copy, so the loaded glyph stays whole and Rasterise can render it a second time.
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return {};
        }
        if (radius > 0.0f) {
            FT_Stroker_Set(stroker, std::lround(radius * kSubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, true);
        }
        GlyphBitmap bitmap = Render(glyph);
        FT_Done_Glyph(glyph);
        return bitmap;
    }
};

Typeface::Typeface(const std::filesystem::path& file) : _library(std::make_unique<Library>()) {
    Library& library = *_library;
    // The order matters: each step needs the handle made before it, and the first failure stops
    // the rest.
    if (FT_Init_FreeType(&library.handle) != 0 || FT_New_Face(library.handle, file.c_str(), 0, &library.face) != 0 ||
        !FT_IS_SCALABLE(library.face) || FT_Stroker_New(library.handle, &library.stroker) != 0 ||
        FT_Load_Char(library.face, U'H', FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error("Cannot read the font " + file.string());
    }
    // The top of the "H" above the baseline: 1400 units in an em of 2000 give 0.7.
    library.capHeight = library.ToEms(library.face->glyph->metrics.horiBearingY);
}

Typeface::~Typeface() = default;

float Typeface::CapHeight() const { return _library->capHeight; }

float Typeface::Advance(char32_t codePoint) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_library->face, FT_Get_Char_Index(_library->face, codePoint), FT_LOAD_NO_SCALE, &advance);
    return _library->ToEms(advance);
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    const FT_Face face = _library->face;
    // Starts at zero, which is what remains if FreeType reports an error.
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
    return _library->ToEms(kerning.x);
}

GlyphBitmap Typeface::Rasterise(char32_t codePoint, int pixelSize, float growth) const {
    // No hinting: glyphs are drawn at any position and scale, where fitting them to a pixel grid only distorts them.
    if (FT_Set_Pixel_Sizes(_library->face, 0, pixelSize) != 0 ||
        FT_Load_Char(_library->face, codePoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    GlyphBitmap bitmap = _library->RenderLoaded(growth);
    if (growth > 0.0f) {
        // The band covers only a strip along the contours, so the plain glyph is added to fill the
        // inside.
        Overlay(bitmap, _library->RenderLoaded(0.0f));
    }
    return bitmap;
}

}  // namespace engine
