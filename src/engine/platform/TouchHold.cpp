/*
 * Passes touches on to InputFeed, except for moves that stay within the tolerance of where the
 * finger came down.
 */
#include "engine/platform/TouchHold.h"

#include "engine/input/Input.h"

namespace engine {

void TouchHold::Down(std::int64_t finger, Vec2 position) {
    _held[finger] = position;
    InputFeed::Down(finger, position);
}

void TouchHold::Move(std::int64_t finger, Vec2 position, float tolerance) {
    if (const auto held = _held.find(finger); held != _held.end()) {
        if (Distance(held->second, position) <= tolerance) return;
        // From now on each move counts, even one back to the start, until the next Down.
        _held.erase(held);
    }
    InputFeed::Move(finger, position);
}

void TouchHold::Up(std::int64_t finger) {
    _held.erase(finger);
    InputFeed::Up(finger);
}

void TouchHold::CancelAll() {
    _held.clear();
    InputFeed::CancelAll();
}

}  // namespace engine
