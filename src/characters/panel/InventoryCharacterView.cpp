/*
 * Tells a scroll of the strip from a pull on the character, and plays the growing and shrinking of
 * the icon. OnBeginDrag resets what OnDrag then decides on, and OnEndDrag ends the scroll in the
 * parent strip. Initialize has to come before any drag, because the handlers use the scroll view
 * and the callback it stores. Growing and shrinking share one tween, so the later one replaces the
 * earlier.
 */
#include "characters/panel/InventoryCharacterView.h"

#include "engine/core/Screen.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Rig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InventoryCharacterView);

void InventoryCharacterView::Describe(Schema<InventoryCharacterView>& schema) {
    schema.Extends<Widget>()
        .Required("_skeletonGraphic", &InventoryCharacterView::_skeletonGraphic)
        .Required("showAnimation", &InventoryCharacterView::_showAnimation)
        .Required("idleAnimation", &InventoryCharacterView::_idleAnimation)
        .Field("threshold", &InventoryCharacterView::_threshold)
        .Shown("CharacterType", &InventoryCharacterView::_characterType);
}

void InventoryCharacterView::OnValidate() {
    Widget::OnValidate();
    _skeletonGraphic->Rig()->CheckAnimation(_showAnimation);
    _skeletonGraphic->Rig()->CheckAnimation(_idleAnimation);
}

void InventoryCharacterView::Initialize(Characters character, Ref<ScrollView> scrollView, DragStart onDragStart) {
    _characterType = character;
    _parentScrollRect = scrollView;
    _onCharacterDragStarted = std::move(onDragStart);
    // All of the icon takes a finger, not only the figure.
    _skeletonGraphic->GetElement().Cover(GetElement().Box());
}

void InventoryCharacterView::SetRaycastTarget(bool takesTouches) { _skeletonGraphic->SetTakesTouches(takesTouches); }

Routine InventoryCharacterView::Show(float duration) {
    // The greeting waits until the scaling is over, and the idle loop is queued behind it on the
    // same track.
    co_await ScaleTo(1, duration);
    _skeletonGraphic->Play(0, _showAnimation);
    _skeletonGraphic->Queue(0, _idleAnimation, true);
}

void InventoryCharacterView::Shrink(float duration) {
    // Show may still be waiting on its own scaling. Stopped first, it cannot go on to the greeting
    // while the icon shrinks.
    StopShowAnimation();
    ScaleTo(0, duration);
}

Tween InventoryCharacterView::ScaleTo(float scale, float duration) {
    _scaling.Kill();
    _scaling = tween::Scale(*this, GetObject(), scale, duration);
    return _scaling;
}

void InventoryCharacterView::OnBeginDrag(const PointerEvent& event) {
    _startDragPosition = event.pressPosition;
    _heading = Heading::Undecided;
}

void InventoryCharacterView::OnDrag(const PointerEvent& event) {
    // The threshold counts the window's own pixels.
    const Vec2 travel = glm::abs(event.position - _startDragPosition) * Screen::PixelsPerPoint();
    // The first uneven travel settles the heading until the next OnBeginDrag: 5 across and 3 down
    // is Horizontal, while 3 and 3 waits for another event. The strip must get its begin before
    // the OnDrag below.
    if (_heading == Heading::Undecided && travel.x != travel.y) {
        _heading = travel.x > travel.y ? Heading::Horizontal : Heading::Vertical;
        if (_heading == Heading::Horizontal) _parentScrollRect->OnBeginDrag(event);
    }

    if (_heading == Heading::Horizontal) {
        _parentScrollRect->OnDrag(event);
    } else if (travel.y >= _threshold) {
        StopShowAnimation();
        _onCharacterDragStarted(*this, event.touchId);
    }
}

void InventoryCharacterView::OnEndDrag(const PointerEvent& event) {
    // Whatever the heading is by now: a second finger may have changed it, and the strip knows its own.
    _parentScrollRect->OnEndDrag(event);
}

}  // namespace mimsy
