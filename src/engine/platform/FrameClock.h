#pragma once

#include <chrono>

#include "engine/core/Time.h"

namespace engine {

/// Turns real time into fixed frames.
class FrameClock {
public:
    using Duration = std::chrono::duration<double>;

    /// After a longer stall the game simply goes on from where it was.
    static constexpr int kMostFramesAtOnce = 4;

    /// How many frames to run now that `elapsed` more real time has passed.
    int Advance(Duration elapsed);
    /// How long there is nothing to do.
    Duration UntilNextFrame() const;

private:
    static constexpr Duration kFrame{Time::kFrame};
    /// A frame may run this much early, so that the jitter of a 60 Hz display never gives none and then two.
    static constexpr Duration kSlack = kFrame / 4;

    Duration _owed = kFrame;
};

}  // namespace engine
