#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

void PrintLine(std::string_view what, float value, std::string_view unit, std::string_view verdict) {
    const int decimals = unit.empty() || value >= 100 ? 0 : value >= 10 ? 1 : 2;
    fmt::print("{:<72}{:>7.{}f} {:<3}{}\n", what, value, decimals, unit, verdict);
    std::fflush(stdout);
}

}  // namespace

float Percentile(Samples samples, int percent) {
    if (samples.empty()) throw std::logic_error("Nothing was measured.");
    const auto rank = samples.begin() + std::min(std::ssize(samples) * percent / 100, std::ssize(samples) - 1);
    std::ranges::nth_element(samples, rank);
    return *rank;
}

void Report::Check(std::string_view what, float value, float target, std::string_view unit) {
    const bool isMet = value <= target;
    _isAllMet &= isMet;
    PrintLine(what, value, unit, fmt::format(" target {:>4} {:<4} {}", target, unit, isMet ? "met" : "MISSED"));
}

void Report::Note(std::string_view what, float value, std::string_view unit) {
    PrintLine(fmt::format("  {}", what), value, unit, "");
}

}  // namespace bench
