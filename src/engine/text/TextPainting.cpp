/*
 * Paints a finished layout in up to three coats from back to front: shadow, outline, letters. Each
 * coat goes over the whole text before the next begins, so the rim of one letter cannot cover its
 * neighbour. For each character PaintCoat fetches a glyph from the font to suit its size on
 * screen, maps it from ems to the box and on through the transform, and draws it as a quad.
 */
#include "engine/text/TextPainting.h"

#include "engine/render/Painter.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// All in ems.
constexpr float kBoldGrowth = 0.02f;
constexpr float kItalicLean = 0.2f;
constexpr float kUnderlineDrop = 0.12f;
constexpr float kUnderlineThickness = 0.07f;

/// One coat of paint over all the characters: the shadow, the outline or the letters themselves.
struct Coat {
    Affine transform;
    float growth = 0;
    Color color;
    bool obeysTags = false;
};

void PaintGlyph(Painter& painter, const Glyph& glyph, const Affine& transform, Color color) {
    const auto corner = [&](Vec2 uv) {
        return Vertex{transform.Point(glyph.box.min + glyph.box.Size() * uv), uv, color};
    };
    painter.DrawQuad(*glyph.texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

Rect UnderlineOf(const PlacedCharacter& character) {
    const float top = character.origin.y - kUnderlineDrop * character.size;
    return {{character.cell.min.x, top - kUnderlineThickness * character.size}, {character.cell.max.x, top}};
}

void PaintCoat(Painter& painter, const TextLayout& layout, const Font& font, const Coat& coat) {
    // The axis that is stretched more decides, so the glyph is sharp enough in both directions.
    const float pixelsPerUnit = std::max(Length(coat.transform.x), Length(coat.transform.y)) / painter.PixelSize();
    for (const PlacedCharacter& character : layout.characters) {
        const CharacterStyle& style = character.style;
        const bool tagged = coat.obeysTags && style.color;
        const Color color = tagged ? style.color->WithAlpha(style.color->a * coat.color.a) : coat.color;
        const float size = character.size;
        // An outline of 3 units on a character of size 48 is 0.0625 em. Dividing by each
        // character's own size keeps the rim equally wide across mixed sizes.
        const float growth = coat.growth / size + (style.bold ? kBoldGrowth : 0);

        const Glyph& glyph = font.GlyphOf(character.codePoint, size * pixelsPerUnit, growth);
        if (glyph.texture) {
            // Scales ems to units and leans italics about the baseline: a point 0.5 em up moves
            // 0.1 em to the right.
            const Affine pen{{size, 0}, {style.italic ? size * kItalicLean : 0, size}, character.origin};
            PaintGlyph(painter, glyph, coat.transform * pen, color);
        }
        // Stands outside the glyph test, so that spaces are underlined too.
        if (style.underline) {
            painter.DrawTexture(Texture::White(), UnderlineOf(character).Grown(coat.growth), coat.transform, color);
        }
    }
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const Font& font, const Affine& transform, Color color,
               const TextDecoration& decoration) {
    const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
    if (decoration.shadow != Vec2{}) {
        // The shift is applied before the transform, so the shadow turns and scales with the text.
        const Affine moved = transform * Affine::From(decoration.shadow);
        PaintCoat(painter, layout, font, {moved, decoration.outline, faded(decoration.shadowColor)});
    }
    if (decoration.outline > 0) {
        PaintCoat(painter, layout, font, {transform, decoration.outline, faded(decoration.outlineColor)});
    }
    PaintCoat(painter, layout, font, {transform, 0, color, true});
}

}  // namespace engine
