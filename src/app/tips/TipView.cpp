/*
 * Fills a tip banner with its text, turns on the arrow for its direction and places it against the
 * parent's edge. One direction drives both the arrow and the layout, so Initialize passes the same
 * value to both.
 */
#include "app/tips/TipView.h"

#include "engine/ui/Element.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

namespace {

Vec2 Towards(TipDirection direction) {
    switch (direction) {
        case TipDirection::Right: return {1, 0};
        case TipDirection::Left: return {-1, 0};
        case TipDirection::Up: return {0, 1};
        case TipDirection::Down: return {0, -1};
    }
    // A zero vector centres the banner on its parent, with no offset.
    return {0, 0};
}

}  // namespace

ENGINE_REGISTER(TipView);

void TipView::Describe(Schema<TipView>& schema) {
    schema.Extends<Component>()
        .Required("arrows", &TipView::_arrows)
        .Required("text", &TipView::_text)
        .Field("offset", &TipView::_offset);
}

void TipView::Initialize(const std::string& text, TipDirection direction, Vec3 position) {
    _text->SetText(text);
    SetDirection(direction);
    SetPosition(position, direction);
}

void TipView::SetDirection(TipDirection direction) {
    // A direction whose value is 2 leaves on only the third arrow.
    for (int index = 0; const Ref<Object>& arrow : _arrows) arrow->SetActive(index++ == static_cast<int>(direction));
}

void TipView::SetPosition(Vec3 /*position*/, TipDirection direction) {
    // The edge with the arrow faces the nearest edge of the target.
    const Vec2 centre(0.5f, 0.5f);
    // For Right this is (1, 0): the anchor becomes (0, 0.5), the pivot (1, 0.5) and the shift
    // (-_offset, 0), so the banner stands left of the target.
    const Vec2 towards = Towards(direction);
    Element& element = Element::Of(GetObject());
    element.SetAnchor(Anchor::At(centre - towards / 2.0f));
    element.SetPivot(centre + towards / 2.0f);
    element.SetAnchoredPosition(-towards * _offset);
}

}  // namespace mimsy
