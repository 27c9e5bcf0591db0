#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animator/KeyCurve.h"
#include "engine/animator/Offsets.h"
#include "engine/data/Node.h"

namespace engine {

/// A named moment of an animation, such as the cue for a sound.
struct KeyedEvent {
    std::string name;
    int value = 0;
    float progress = 0;  ///< From 0 at the animation's start to 1 at its end.
};

/// The keys of one channel of one target.
struct ClipLine {
    float Number(float progress) const { return sign * curve.At(reversed ? 1 - progress : progress); }
    /// An index into `words.Steps()`; none before the first step.
    std::optional<std::size_t> Word(float progress) const { return words.At(reversed ? 1 - progress : progress); }

    /// Swaps left and right.
    void Mirror();

    std::string target;
    bool optional = false;  ///< Skipped where the target does not exist.
    Channel channel = Channel::X;
    KeyCurve curve;
    KeySteps words;
    float sign = 1;
    bool reversed = false;
    Source source;
};

/// An animation as written, with its targets still by name. Rigs and animators each bind it to what they move.
struct KeyedClip {
    std::string name;
    float length = 0;
    std::vector<ClipLine> lines;
    std::vector<KeyedEvent> events;  ///< In order of time.
};

/// Calls `onEvent` for each event and `onEnd` for each end of a pass that lies after `from` and up to `to`, in seconds
/// since the clip began. A negative `from` takes in the very start. A clip of no length has only one pass.
template <class OnEvent, class OnEnd>
void ForEachMoment(const KeyedClip& clip, bool loops, double from, double to, OnEvent onEvent, OnEnd onEnd) {
    const double length = clip.length;
    const bool repeats = loops && length > 0;
    const auto passAt = [&](double time) { return repeats ? static_cast<long long>(std::max(time, 0.0) / length) : 0; };
    const auto isDue = [&](double passes) { return from < passes * length && passes * length <= to; };
    for (long long pass = passAt(from); pass <= passAt(to); ++pass) {
        for (const KeyedEvent& event : clip.events) {
            if (isDue(static_cast<double>(pass) + event.progress)) onEvent(event);
        }
        if (isDue(static_cast<double>(pass + 1))) onEnd();
    }
}

/// Where in the clip that many seconds of play end up, from 0 to 1.
float ProgressAt(const KeyedClip& clip, bool loops, double seconds);

}  // namespace engine
