#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The measures and outlines of a font file. Measures are in ems: multiply them by the size of the text.
/// A character that the file lacks comes out as its "missing" glyph.
class Typeface {
public:
    /// Throws when the file is not a scalable font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    /// The height of a capital letter.
    float CapHeight() const;
    /// How far the pen moves after a character.
    float Advance(char32_t codePoint) const;
    /// What to add to the advance between two neighbours.
    float Kerning(char32_t left, char32_t right) const;

    /// Draws a glyph `pixelSize` pixels to the em, grown on every side by `growth` pixels with rounded corners.
    GlyphBitmap Rasterise(char32_t codePoint, int pixelSize, float growth) const;

private:
    struct Library;
    std::unique_ptr<Library> _library;
};

}  // namespace engine
