/*
 * Tracks whether a drag is running and passes its events on; the flag changes first, so listeners
 * read the new state.
 */
#include "app/widgets/ButtonDragBlocker.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ButtonDragBlocker);

void ButtonDragBlocker::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    OnBeginDragAction.Raise(event);
}

void ButtonDragBlocker::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    OnEndDragAction.Raise(event);
}

}  // namespace mimsy
