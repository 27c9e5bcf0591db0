#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine {

/// A white picture of one character.
struct Glyph {
    /// Null for a character that leaves no ink.
    std::shared_ptr<Texture> texture;
    /// Where the picture goes, in ems from the pen.
    Rect box;
};

/// A font file and the glyphs drawn from it so far.
class Font : public Asset {
public:
    static void Describe(Schema<Font>& schema);

    /// The font of every label that names no other.
    static Ref<Font> Default();

    const Typeface& Face() const;
    /// A glyph that is sharp at `pixelsPerEm` real pixels, grown on every side by `growth` ems.
    const Glyph& GlyphOf(char32_t codePoint, float pixelsPerEm, float growth) const;

private:
    std::string _file;
    mutable std::unique_ptr<Typeface> _face;
    mutable std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

}  // namespace engine
