#pragma once

#include <optional>
#include <string>

#include "engine/schema/Schema.h"
#include "engine/text/TextPainting.h"

namespace engine {

/// A place in a box, in fractions from its bottom left. Content names it (Left, TopRight, Center) or gives [x, y].
struct Alignment {
    Vec2 point{0.5f, 0.5f};
};

template <>
struct Codec<Alignment> {
    static void Read(const Node& node, Alignment& alignment, ContentReader& reader);
    static Node Show(const Alignment& alignment) { return Codec<Vec2>::Show(alignment.point); }
};

/// What the text of a canvas and the text in the world share. A `Ref<TextBlock>` takes either.
class TextBlock {
public:
    static constexpr Color kInk = Color::Hex(0x5A2D5E);

    static void Describe(Schema<TextBlock>& schema);
    virtual ~TextBlock() = default;

    const std::string& GetText() const { return _text; }
    /// UTF-8, with the tags of ParseRichText.
    void SetText(std::string text);
    /// Empty means the default font.
    void SetFont(Ref<Font> font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// Whether tags are obeyed or shown.
    void SetRich(bool rich);

protected:
    virtual void OnTextChanged() {}

    /// Kept until the text or the box changes.
    const TextLayout& LaidOutIn(const Rect& box) const;
    /// The room it needs at its full size, when it may be `width` wide.
    Vec2 Measure(float width) const;
    void Paint(Painter& painter, const Rect& box, const Affine& transform, Color color) const;
    std::optional<std::string> LinkIn(const Rect& box, Vec2 point) const;

private:
    const Font& GetFont() const;
    RichText Parse() const;
    TextSetting Setting() const;
    void Invalidate();

    std::string _text;
    mutable Ref<Font> _font;
    float _fontSize = 48;
    float _minFontSize = 0;
    Alignment _align;
    bool _wrap = true;
    bool _rich = true;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor = kInk;
    Vec2 _shadow{0, 0};
    Color _shadowColor = kInk.WithAlpha(0.25f);

    mutable std::optional<Rect> _laidOutBox;
    mutable TextLayout _layout;
};

}  // namespace engine
