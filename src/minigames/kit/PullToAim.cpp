/*
 * Turns the pointer's presses and releases into one pull at a time, advanced by a single Track
 * each frame.
 */
#include "minigames/kit/PullToAim.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace mimsy {

using namespace engine;

void PullToAim::Track(bool mayBegin) {
    Track(mayBegin, {.position = Camera::Main()->ScreenToWorld(Input::PointerPosition()),
                     .pressed = Input::PointerPressed(),
                     .released = Input::PointerReleased()});
}

void PullToAim::Track(bool mayBegin, const Pointer& pointer) {
    // Cleared one Track after the release, so that Start and Aim can still be read in the release
    // frame.
    if (std::exchange(_justReleased, false)) _start.reset();
    _finger = pointer.position;
    _justBegan = !_start && mayBegin && pointer.pressed;
    if (_justBegan) _start = pointer.position;
    _justReleased = _start && pointer.released;
}

}  // namespace mimsy
