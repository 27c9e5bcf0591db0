/*
 * Sorts what a finger does on a tile into a tap, a scroll of the surrounding list or a pull to the
 * left. OnBeginDrag opens a drag record, and OnDrag measures from the press position until one
 * axis leads. From then on moves go to the parent scroll view, or are watched until they amount to
 * a pull. Both OnEndDrag and OnDisable close the record through FinishDrag.
 */
#include "houses/drawer/InventoryEntryView.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InventoryEntryView);

void InventoryEntryView::Describe(Schema<InventoryEntryView>& schema) {
    schema.Extends<ButtonRender>()
        .Required("outlineImage", &InventoryEntryView::_outlineImage)
        .Required("bgImage", &InventoryEntryView::_bgImage)
        .Required("dotGameObject", &InventoryEntryView::_dotGameObject)
        .Field("horizontalStealThreshold", &InventoryEntryView::_horizontalStealThreshold)
        .Field("horizontalDominanceFactor", &InventoryEntryView::_horizontalDominanceFactor)
        .Field("minMovementToDecide", &InventoryEntryView::_minMovementToDecide);
}

void InventoryEntryView::OnCreate() {
    ButtonRender::OnCreate();
    _parentScrollRect = GetComponentInAncestors<ScrollView>();
    if (!_parentScrollRect) {
        Log::Warning("{}: No se encontr? ScrollRect padre (GetComponentInParent<ScrollRect>() == null).",
                     GetObject().Name());
    }
}

// A tile that is hidden or destroyed under a finger hears no end of the drag, and the list would stay held.
void InventoryEntryView::OnDisable() {
    if (_drag) FinishDrag();
}

void InventoryEntryView::Initialize(Ref<Sprite> image, Color outlineColor, Color bgColor, bool isNew,
                                    std::function<void()> onClick, OnPull onBeginDrag) {
    ChangeSprite(image).Artwork()->SetTint(Color::White());
    _outlineImage->SetTint(outlineColor);
    _bgImage->SetTint(bgColor);
    DotFX(isNew);
    AssignMethodToButton(*this, [this, onClick = std::move(onClick)] {
        DotFX(false);
        onClick();
    });
    _onBeginDragLocal = std::move(onBeginDrag);
    Show(true);
}

void InventoryEntryView::OnPointerDown(const PointerEvent& event) {
    Log::Info("{} OnPointerDown pos:{}", GetObject().Name(), event.position);
}

void InventoryEntryView::OnBeginDrag(const PointerEvent& event) {
    Log::Info("{} OnBeginDrag pos:{}", GetObject().Name(), event.position);
    // A second finger can't take over: the first drag keeps the tile until FinishDrag.
    if (_drag) return;
    _drag = Drag{.latest = event};
    Enable(false);
}

void InventoryEntryView::OnDrag(const PointerEvent& event) {
    if (!IsOurs(event) || _drag->hasPulled) return;
    _drag->latest = event;
    // The thresholds count the window's own pixels.
    const Vec2 move = (event.position - event.pressPosition) * Screen::PixelsPerPoint();
    const Vec2 distance = glm::abs(move);
    // Both axes add up here: with the default of 5, a move of 3 across and 1 down gives 4 and
    // decides nothing yet.
    if (distance.x + distance.y < _minMovementToDecide) return;

    if (!_drag->isVertical.has_value()) _drag->isVertical = DecideWhetherVertical(distance);
    if (!_drag->isVertical.has_value()) return;
    if (*_drag->isVertical) return Scroll(event);
    // Only a move to the left pulls. Dominance is tested again because the finger may have strayed
    // since the axis was decided: with the defaults, 100 left and 90 down fails, as 90 * 1.2 is
    // 108.
    if (move.x <= -_horizontalStealThreshold && distance.x >= distance.y * _horizontalDominanceFactor) PullOut(event);
}

void InventoryEntryView::OnEndDrag(const PointerEvent& event) {
    Log::Info("{} OnEndDrag", GetObject().Name());
    if (IsOurs(event)) FinishDrag();
}

// Empty while neither axis leads by the factor. At 1.2, a distance of (10, 9) stays open since 10
// is below 10.8, while (12, 9) is horizontal.
std::optional<bool> InventoryEntryView::DecideWhetherVertical(Vec2 distance) const {
    const bool isHorizontal = distance.x > distance.y * _horizontalDominanceFactor;
    const bool isVertical = distance.y > distance.x * _horizontalDominanceFactor;
    if (!isHorizontal && !isVertical) return std::nullopt;
    Log::Info("{} -> decided {} (absX:{} absY:{})", GetObject().Name(), isHorizontal ? "HORIZONTAL" : "VERTICAL",
              distance.x, distance.y);
    return !isHorizontal;
}

void InventoryEntryView::Scroll(const PointerEvent& event) {
    if (!_parentScrollRect) return;
    // The list must hear one begin before its first drag, and the flag also tells FinishDrag that
    // an end is owed.
    if (!std::exchange(_drag->isScrolling, true)) _parentScrollRect->OnBeginDrag(event);
    _parentScrollRect->OnDrag(event);
}

void InventoryEntryView::PullOut(const PointerEvent& event) {
    // Set before the callback, which may hide the tile and so empty _drag through OnDisable.
    _drag->hasPulled = true;
    DotFX(false);
    if (_onBeginDragLocal) _onBeginDragLocal(event);
}

void InventoryEntryView::FinishDrag() {
    // Uses the last stored event, since OnDisable has none to offer, and must run before the reset
    // discards it.
    if (_drag->isScrolling && _parentScrollRect) _parentScrollRect->OnEndDrag(_drag->latest);
    _drag.reset();
    Enable(true);
}

}  // namespace mimsy
