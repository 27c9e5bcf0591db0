/*
 * Breaks styled characters into lines, picks a size at which they fit, and gives each character a
 * pen position and a cell. Advances are worked out once, in ems, so that trying another size only
 * repeats the line breaking. Set first settles the size, then breaks the lines at that size, and
 * last places them from the top down, with y pointing up. Lengths stay in ems until they are
 * multiplied by the chosen size.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Typeface.h"

#include <algorithm>
#include <limits>
#include <span>

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
// Twice the growth that painting gives a bold glyph, which widens it on both sides.
constexpr float kBoldExtraAdvance = 0.04f;
constexpr int kFittingRounds = 8;
/// In ems. A box made exactly as wide as its text must not wrap it over a rounding error.
constexpr float kSlack = 0.002f;

/// A run of characters. Its measures are in ems of the label's size.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
    // The largest scale among the characters; it sets the height of the whole line.
    float scale = 1.0f;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 extent{};
    // True when a word had to be cut because it did not fit on a line of its own.
    bool splitsWord = false;
};

class Typesetter {
public:
    Typesetter(const RichText& text, const Typeface& typeface, const TextSetting& setting, const Rect& box)
        : _characters(text.characters), _typeface(typeface), _setting(setting), _box(box) {
        for (std::size_t i = 0; i < _characters.size(); ++i) {
            _advances.push_back(AdvanceOf(i));
        }
    }

    TextLayout Set() const {
        const float size = ChooseSize();
        const Paragraphs paragraphs = BreakLines(size);
        TextLayout layout{{}, paragraphs.extent * size, static_cast<int>(paragraphs.lines.size()), size};
        float top = _box.min.y + (_box.Height() - layout.extent.y) * _setting.alignment.y + layout.extent.y;
        for (const Line& line : paragraphs.lines) {
            Place(line, top, layout);
            top -= HeightOf(line) * size;
        }
        return layout;
    }

private:
    float AdvanceOf(std::size_t index) const {
        const auto& [codePoint, style] = _characters[index];
        float advance = _typeface.Advance(codePoint) + (style.bold ? kBoldExtraAdvance : 0.0f);
        if (index + 1 < _characters.size()) {
            advance += _typeface.Kerning(codePoint, _characters[index + 1].codePoint);
        }
        return advance * style.scale;
    }

    float HeightOf(const Line& line) const { return line.scale * kLineHeight * _setting.lineSpacing; }

    float ChooseSize() const {
        if (_setting.minSize <= 0.0f || _setting.minSize >= _setting.size || Fits(_setting.size)) {
            return _setting.size;
        }
        float fitting = _setting.minSize;
        float tooLarge = _setting.size;
        // Halves the range each round, keeping `fitting` at the smallest size or at one that
        // passed. From 16 to 48 the first try is 32, and after 8 rounds the range is 32 / 256 =
        // 0.125 wide. The smallest size itself is never tested, so the text may still hang over.
        for (int round = 0; round < kFittingRounds; ++round) {
            const float middle = (fitting + tooLarge) / 2.0f;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    bool Fits(float size) const {
        const Paragraphs paragraphs = BreakLines(size);
        const Vec2 needed = (paragraphs.extent - kSlack) * size;
        // A split word counts as not fitting, so the text shrinks before a word is cut.
        return !paragraphs.splitsWord && needed.x <= _box.Width() && needed.y <= _box.Height();
    }

    Paragraphs BreakLines(float size) const {
        const float limit = _setting.wrap ? _box.Width() / size + kSlack : std::numeric_limits<float>::infinity();
        Paragraphs paragraphs;
        // AddLine moves on by at least one character each time, which is what ends this loop. An
        // empty text gives no lines and no extent.
        for (std::size_t begin = 0; begin < _characters.size();) {
            begin = AddLine(begin, limit, paragraphs);
            const Line& line = paragraphs.lines.back();
            paragraphs.extent = {std::max(paragraphs.extent.x, line.width), paragraphs.extent.y + HeightOf(line)};
        }
        return paragraphs;
    }

    /// Adds the line that starts at `begin`, and answers where the next one starts.
    std::size_t AddLine(std::size_t begin, float limit, Paragraphs& paragraphs) const {
        std::size_t wordStart = begin;
        float width = 0.0f;
        for (std::size_t i = begin; i < _characters.size(); ++i) {
            const char32_t codePoint = _characters[i].codePoint;
            if (codePoint == U'\n') {
                paragraphs.lines.push_back(Measure(begin, WithoutTrailingSpaces(begin, i)));
                return i + 1;
            }
            width += _advances[i];
            // Spaces may run past the limit, since they are dropped at the break. The first
            // character of a line is taken however wide it is, or the loop in BreakLines would
            // never advance.
            if (width > limit && codePoint != U' ' && i > begin) {
                paragraphs.splitsWord |= wordStart == begin;
                // With advances of 0.5 and a limit of 2.2, "aaa bb" passes the limit at the first
                // "b", index 4. The line becomes 0 to 3 without its space, and the next starts at
                // 4.
                const std::size_t end = wordStart == begin ? i : wordStart;
                paragraphs.lines.push_back(Measure(begin, WithoutTrailingSpaces(begin, end)));
                return end;
            }
            // A break falls after the character, so a hyphen stays at the end of its line.
            if (codePoint == U' ' || codePoint == U'-') {
                wordStart = i + 1;
            }
        }
        paragraphs.lines.push_back(Measure(begin, _characters.size()));
        return _characters.size();
    }

    std::size_t WithoutTrailingSpaces(std::size_t begin, std::size_t end) const {
        while (end > begin && _characters[end - 1].codePoint == U' ') {
            --end;
        }
        return end;
    }

    Line Measure(std::size_t begin, std::size_t end) const {
        // Starts from the character at `begin` even when the line is empty, so a blank line takes
        // its height from its own line break. `begin` must therefore be a valid index.
        Line line{begin, end, 0.0f, _characters[begin].style.scale};
        for (std::size_t i = begin; i < end; ++i) {
            line.width += _advances[i];
            line.scale = std::max(line.scale, _characters[i].style.scale);
        }
        return line;
    }

    void Place(const Line& line, float top, TextLayout& layout) const {
        const float height = HeightOf(line) * layout.size;
        const float baseline = top - (height + _typeface.CapHeight() * line.scale * layout.size) / 2.0f;
        float x = _box.min.x + (_box.Width() - line.width * layout.size) * _setting.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto& [codePoint, style] = _characters[i];
            const float next = x + _advances[i] * layout.size;
            // Cells touch and span the full line height, so a link or an underline has no gaps
            // between its characters.
            const Rect cell{{x, top - height}, {next, top}};
            layout.characters.push_back({codePoint, style, {x, baseline}, layout.size * style.scale, cell});
            x = next;
        }
    }

    std::span<const StyledCharacter> _characters;
    const Typeface& _typeface;
    const TextSetting& _setting;
    Rect _box;
    std::vector<float> _advances;
};

}  // namespace

TextLayout LayOutText(const RichText& text, const Typeface& typeface, const TextSetting& setting, const Rect& box) {
    return Typesetter(text, typeface, setting, box).Set();
}

}  // namespace engine
