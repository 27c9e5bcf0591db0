#pragma once

#include <string_view>
#include <vector>

namespace bench {

/// Timings of one thing, in milliseconds.
using Samples = std::vector<float>;

/// All three throw when there are no samples.
float Percentile(Samples samples, int percent);
inline float Median(const Samples& samples) { return Percentile(samples, 50); }
inline float Longest(const Samples& samples) { return Percentile(samples, 100); }

/// Prints figures as they come, one a line.
class Report {
public:
    /// A figure that must not exceed `target`.
    void Check(std::string_view what, float value, float target, std::string_view unit);
    /// A figure that has no target, and explains another.
    void Note(std::string_view what, float value, std::string_view unit);

    bool IsAllMet() const { return _isAllMet; }

private:
    bool _isAllMet = true;
};

}  // namespace bench
