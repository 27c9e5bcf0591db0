#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// An opaque colour; each channel runs from 0 to 1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

/// Reads "#RGB", "#RRGGBB", "white" or "black".
std::optional<Rgb> ParseRgb(std::string_view text);
std::string ToHex(Rgb color);

/// The tone "pale", "light", "dim", "dark" or "deep" of a colour; nothing for any other name.
/// Darker tones are more saturated and turn towards red or violet, so that shade is never grey.
std::optional<Rgb> ToneOf(Rgb color, std::string_view tone);

}  // namespace bake
