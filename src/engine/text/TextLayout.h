#pragma once

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

#include <vector>

namespace engine {

class Typeface;

/// How to set a text in a box. Lengths are in the box's own units.
struct TextSetting {
    float size = 36.0f;
    /// Where the lines sit: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    /// Breaks lines between words, and inside a word that is wider than the box.
    bool wrap = true;
    /// When above 0, the text shrinks as far as this to fit the box.
    float minSize = 0.0f;
    float lineSpacing = 1.0f;
};

struct PlacedCharacter {
    char32_t codePoint = 0;
    CharacterStyle style;
    /// The pen's position, on the baseline.
    Vec2 origin{};
    float size = 0.0f;
    /// The character's share of its line.
    Rect cell;
};

struct TextLayout {
    /// Without line breaks and the spaces at which lines were wrapped.
    std::vector<PlacedCharacter> characters;
    /// The width of the widest line and the height of all.
    Vec2 extent{};
    int lineCount = 0;
    /// The size that was used, after fitting.
    float size = 0.0f;
};

/// Sets `text` in `box`. What does not fit hangs over the edges; nothing is cut off.
/// Capitals and digits sit in the exact middle of their line, so that a label looks centred on its button.
TextLayout LayOutText(const RichText& text, const Typeface& typeface, const TextSetting& setting, const Rect& box);

}  // namespace engine
