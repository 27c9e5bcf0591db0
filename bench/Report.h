#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

/// Timings of one thing, in milliseconds.
using Samples = std::vector<float>;

/// All three throw when there are no samples.
float Percentile(Samples samples, int percent);
inline float Median(const Samples& samples) { return Percentile(samples, 50); }
inline float Longest(const Samples& samples) { return Percentile(samples, 100); }

/// Prints figures as they come, one a line: what, the figure, and for a checked one its target and whether it was met.
class Report {
public:
    /// Marks every line that follows, as taken with another busy program beside the game.
    void MarkFollowing(std::string mark) { _mark = std::move(mark); }

    /// A line of its own, such as the state of the machine.
    void Say(std::string_view line) const;
    /// A figure that must not exceed `target`.
    void Check(std::string_view what, float value, float target, std::string_view unit);
    /// A figure that has no target, and explains another.
    void Note(std::string_view what, float value, std::string_view unit);
    /// A figure that has a target but could not be taken: the run cannot have met every target.
    void NotMeasured(std::string_view what, std::string_view why);

    /// The last figure checked or noted whose description begins with `start`, for one that compares two.
    std::optional<float> Find(std::string_view start) const;
    bool IsAllMet() const { return _isAllMet; }

private:
    void Print(std::string_view what, std::string_view figure, std::string_view verdict) const;

    std::vector<std::pair<std::string, float>> _figures;
    std::string _mark;
    bool _isAllMet = true;
};

}  // namespace bench
