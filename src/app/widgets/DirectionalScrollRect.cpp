/*
 * Decides once, when a drag begins, whether it belongs to this view or to its partner, by
 * comparing how far the pointer went on each axis. Only the chosen view gets OnBeginDrag, while
 * moves and the end of the drag go to both.
 */
#include "app/widgets/DirectionalScrollRect.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DirectionalScrollRect);

void DirectionalScrollRect::Describe(Schema<DirectionalScrollRect>& schema) {
    schema.Extends<ScrollView>()
        .Field("allowedDirection", &DirectionalScrollRect::_allowedDirection)
        .Field("partnerScrollRect", &DirectionalScrollRect::_partnerScrollRect);
}

void DirectionalScrollRect::OnCreate() {
    // Derived before the base's OnCreate, which therefore already runs with the axis set.
    _axis = _allowedDirection == ScrollDirection::Horizontal ? Axis::Horizontal : Axis::Vertical;
    ScrollView::OnCreate();
}

void DirectionalScrollRect::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The signs are gone, so (-12, 5) is horizontal; a tie such as (8, 8) counts as vertical.
    const auto direction = moved.x > moved.y ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
    if (direction == _allowedDirection) {
        ScrollView::OnBeginDrag(event);
    } else if (_partnerScrollRect) {
        _partnerScrollRect->OnBeginDrag(event);
    }
}

// A scroll view follows only the finger whose drag began on it, so the rest of the gesture can go to both.

void DirectionalScrollRect::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (_partnerScrollRect) _partnerScrollRect->OnDrag(event);
}

void DirectionalScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (_partnerScrollRect) _partnerScrollRect->OnEndDrag(event);
}

}  // namespace mimsy
