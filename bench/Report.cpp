/*
 * Turns measured timings into percentiles, and figures into aligned lines that are flushed as soon
 * as they are printed. Checked and noted figures go into one list in the order they come, so a
 * later measurement can look up an earlier one. One missed target or untaken figure clears a flag
 * that nothing here sets again.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

/// Three figures or so: more would be noise on a loaded machine.
std::string Figure(float value, std::string_view unit) {
    // With a unit, 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23; without one the value is
    // rounded to a whole.
    const int decimals = unit.empty() || value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return fmt::format("{:>7.{}f} {:<4}", value, decimals, unit);
}

std::string Target(float target, std::string_view unit) { return fmt::format("{:>5.3g} {:<4}", target, unit); }

}  // namespace

float Percentile(Samples samples, int percent) {
    if (samples.empty()) throw std::logic_error("Nothing was measured.");
    // Of 101 samples, 50 percent is index 50, the middle; 100 percent would be index 101, past the
    // end, so it is held to 100.
    const auto rank = samples.begin() + std::min(std::ssize(samples) * percent / 100, std::ssize(samples) - 1);
    std::ranges::nth_element(samples, rank);
    return *rank;
}

void Report::Say(std::string_view line) const {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void Report::Check(std::string_view what, float value, float target, std::string_view unit) {
    // A value equal to the target meets it; NaN compares false and so counts as missed.
    const bool isMet = value <= target;
    _isAllMet &= isMet;
    _figures.emplace_back(what, value);
    Print(what, Figure(value, unit), fmt::format("target {} {:<6}", Target(target, unit), isMet ? "met" : "MISSED"));
}

void Report::Note(std::string_view what, float value, std::string_view unit) {
    _figures.emplace_back(what, value);
    Print(fmt::format("  {}", what), Figure(value, unit), "");
}

void Report::NotMeasured(std::string_view what, std::string_view why) {
    _isAllMet = false;
    Print(what, fmt::format("{:>12}", "-"), fmt::format("NOT MEASURED: {}", why));
}

std::optional<float> Report::Find(std::string_view start) const {
    const auto found = std::ranges::find_if(_figures.rbegin(), _figures.rend(),
                                            [&](const auto& figure) { return figure.first.starts_with(start); });
    if (found == _figures.rend()) return std::nullopt;
    return found->second;
}

void Report::Print(std::string_view what, std::string_view figure, std::string_view verdict) const {
    std::string line = fmt::format("{:<72}{} {:<25} {}", what, figure, verdict, _mark);
    while (line.ends_with(' ')) line.pop_back();
    Say(line);
}

}  // namespace bench
