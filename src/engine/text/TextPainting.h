#pragma once

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Font;
class Painter;

/// What sets a title off from its background. Lengths are in the units of the text's box.
struct TextDecoration {
    /// The width of a rim round the letters; 0 for none.
    float outline = 0;
    Color outlineColor;
    /// How far a copy behind the letters is moved; zero for none.
    Vec2 shadow{};
    Color shadowColor = Color::Hex(0x5A2D5E, 0.25f);
};

/// Paints laid-out text with glyphs that suit its size on screen. The alpha of `color` fades all of it.
void PaintText(Painter& painter, const TextLayout& layout, const Font& font, const Affine& transform, Color color,
               const TextDecoration& decoration);

}  // namespace engine
