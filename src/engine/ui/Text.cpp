/*
 * Joins a text block to a graphic: the element's box gives the room to measure, paint and find
 * links in, and a change of text invalidates the layout.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kEndlessWidth = 1e5f;

}  // namespace

ENGINE_REGISTER(Text);

void Text::Describe(Schema<Text>& schema) { schema.Extends<TextBlock>().Extends<Graphic>().Shorthand("text"); }

Text::Text() {
    SetTint(kInk);
    // Lets touches through to whatever lies behind the text.
    SetTakesTouches(false);
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    return LinkIn(GetElement().Box(), GetElement().ScreenToLocal(screenPoint));
}

// Rounded up, so that a box of this width does not wrap it.
float Text::UnwrappedWidth() const { return std::ceil(Measure(kEndlessWidth).x); }

// The width ignores wrapping, while the height is that of the text wrapped at the element's
// present width.
Vec2 Text::PreferredSize() const { return {UnwrappedWidth(), Measure(GetElement().Width()).y}; }

void Text::Draw(Painter& painter) { Paint(painter, GetElement().Box(), GetObject().ToWorld(), Tint()); }

void Text::OnTextChanged() { Layout::Invalidate(GetObject()); }

}  // namespace engine
