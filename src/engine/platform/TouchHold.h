#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Math.h"

namespace engine {

/// Delivers a window's touches to the input, holding each new one still until it has moved on purpose. The game takes
/// any movement for a drag, and no finger taps without some. Positions are screen points.
class TouchHold {
public:
    void Down(std::int64_t finger, Vec2 position);
    /// `tolerance` is how far the finger may stray from where it came down and still be tapping.
    void Move(std::int64_t finger, Vec2 position, float tolerance);
    void Up(std::int64_t finger);
    void CancelAll();

private:
    /// Where each finger that is still being held came down.
    std::map<std::int64_t, Vec2> _held;
};

}  // namespace engine
