#pragma once

#include <string>
#include <vector>

namespace engine {

/// A stretch of what the player would have heard.
struct Mix {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    /// The clips are baked with room to add up; the whole mix is then raised to the level at which a tablet is played,
    /// and a limiter holds the peaks that this lifts past its ceiling.
    static constexpr float kMasterDecibels = 10.0f;

    /// Left and right in turn, with full scale at 1.
    std::vector<float> samples;

    /// The bytes of a 16-bit WAV file.
    std::string ToWav() const;
};

}  // namespace engine
