/*
 * Counts real time as a debt that whole frames pay off, so a remainder carries over.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

namespace engine {

int FrameClock::Advance(Duration elapsed) {
    _owed = std::min(_owed + elapsed, kFrame * kMostFramesAtOnce);
    if (_owed < kFrame - kSlack) return 0;
    const int frames = std::max(1, static_cast<int>(_owed / kFrame));
    // Falls below zero after an early frame, which makes the next wait longer.
    _owed -= kFrame * frames;
    return frames;
}

FrameClock::Duration FrameClock::UntilNextFrame() const { return std::max(kFrame - kSlack - _owed, Duration::zero()); }

}  // namespace engine
