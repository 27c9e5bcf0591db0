/*
 * Holds a text with its look, and lays it out again only when it has no layout for the box in
 * question. Paint and LinkIn both go through LaidOutIn, so a link is found where it was drawn. The
 * setters drop the kept layout through Invalidate, which then tells the derived class. Measure
 * lays out afresh and leaves the kept layout alone.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

/// In reading order from the bottom row, three to a row.
const std::string kPlaces[] = {"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                               "Right",      "TopLeft", "Top",         "TopRight"};

}  // namespace

void Codec<Alignment>::Read(const Node& node, Alignment& alignment, ContentReader& /*reader*/) {
    if (node.IsList()) {
        alignment.point = ParseVec2(node);
        return;
    }
    const auto index = std::ranges::find(kPlaces, node.AsText()) - kPlaces;
    if (index == std::ssize(kPlaces)) {
        node.Fail("There is no place '" + node.AsText() + "'. " + Suggest(node.AsText(), kPlaces));
    }
    // Column and row each run from 0 to 2, and halving makes them fractions: "TopRight" is index
    // 8, so (2, 2) becomes (1, 1), and "Left" is index 3, so (0, 1) becomes (0, 0.5).
    alignment.point = Vec2(index % 3, index / 3) * 0.5f;
}

void TextBlock::Describe(Schema<TextBlock>& schema) {
    schema.Field("text", &TextBlock::_text)
        .Field("font", &TextBlock::_font)
        .Field("fontSize", &TextBlock::_fontSize)
        .Field("minFontSize", &TextBlock::_minFontSize)
        .Field("align", &TextBlock::_align)
        .Field("wrap", &TextBlock::_wrap)
        .Field("rich", &TextBlock::_rich)
        .Field("lineSpacing", &TextBlock::_lineSpacing)
        .Field("outline", &TextBlock::_outline)
        .Field("outlineColor", &TextBlock::_outlineColor)
        .Field("shadow", &TextBlock::_shadow)
        .Field("shadowColor", &TextBlock::_shadowColor)
        .Operation("SetText", &TextBlock::SetText);
}

void TextBlock::SetText(std::string text) {
    // An equal text keeps the layout and does not call OnTextChanged.
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void TextBlock::SetFont(Ref<Font> font) {
    _font = font;
    Invalidate();
}

void TextBlock::SetFontSize(float size) {
    _fontSize = size;
    Invalidate();
}

void TextBlock::SetRich(bool rich) {
    _rich = rich;
    Invalidate();
}

const TextLayout& TextBlock::LaidOutIn(const Rect& box) const {
    if (_laidOutBox != box) {
        _layout = LayOutText(Parse(), GetFont().Face(), Setting(), box);
        // Set last, so that a layout that throws is not taken for a finished one.
        _laidOutBox = box;
    }
    return _layout;
}

Vec2 TextBlock::Measure(float width) const {
    TextSetting setting = Setting();
    // The box below has no height, so with a smallest size in force the text would shrink towards
    // it.
    setting.minSize = 0;
    return LayOutText(Parse(), GetFont().Face(), setting, {{0, 0}, {width, 0}}).extent;
}

void TextBlock::Paint(Painter& painter, const Rect& box, const Affine& transform, Color color) const {
    // A determinant of 0 flattens the text to a line or a point, which leaves nothing to draw.
    if (_text.empty() || color.a <= 0 || transform.Determinant() == 0) return;
    PaintText(painter, LaidOutIn(box), GetFont(), transform, color, {_outline, _outlineColor, _shadow, _shadowColor});
}

std::optional<std::string> TextBlock::LinkIn(const Rect& box, Vec2 point) const {
    for (const PlacedCharacter& character : LaidOutIn(box).characters) {
        const int link = character.style.link;
        // The layout keeps only the index; parsing the same text again gives the same list of ids.
        if (link != CharacterStyle::kNoLink && character.cell.Contains(point)) return Parse().links.at(link);
    }
    return {};
}

const Font& TextBlock::GetFont() const {
    if (!_font) _font = Font::Default();
    return *_font;
}

RichText TextBlock::Parse() const { return _rich ? ParseRichText(_text, _fontSize) : ParsePlainText(_text); }

TextSetting TextBlock::Setting() const { return {_fontSize, _align.point, _wrap, _minFontSize, _lineSpacing}; }

void TextBlock::Invalidate() {
    _laidOutBox.reset();
    OnTextChanged();
}

}  // namespace engine
