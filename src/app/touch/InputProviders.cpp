/*
 * Copies one finger's touch into flags and a position that stay fixed until the next refresh; a
 * missing touch clears all three flags.
 */
#include "app/touch/InputProviders.h"

namespace mimsy {

void TouchInputProvider::Refresh() {
    const auto touch = engine::Input::FindTouch(_finger);
    _isPointerDown = touch && touch->phase == engine::TouchPhase::Began;
    _isPointerHeld = touch && touch->IsHeld();
    _isPointerUp = touch && !touch->IsHeld();
    if (touch) _pointerPosition = touch->position;
}

}  // namespace mimsy
