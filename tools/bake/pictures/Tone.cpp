/*
 * Reads colours, derives lighter and darker tones from them and writes them as hex. Lighter tones
 * are mixed towards a warm white in RGB. Darker ones go through hue, saturation and value, so that
 * each can shift by itself, and then back to RGB.
 */
#include "bake/pictures/Tone.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr Rgb kWarmWhite{1.0, 0.984, 0.937};
constexpr Rgb kShadeOfWhite{0.612, 0.549, 0.816};

struct Hsv {
    double degrees, saturation, value;
};

Hsv ToHsv(Rgb c) {
    const double top = std::max({c.r, c.g, c.b});
    const double spread = top - std::min({c.r, c.g, c.b});
    // Greys have no hue, and returning here also avoids dividing by zero, for black as well.
    if (spread == 0) return {0, 0, top};
    const double sector = top == c.r   ? (c.g - c.b) / spread
                          : top == c.g ? 2 + (c.b - c.r) / spread
                                       : 4 + (c.r - c.g) / spread;
    // Reds that lean to blue give a negative sector: (1, 0, 0.5) gives -0.5, or -30 degrees, which
    // wraps to 330.
    return {std::fmod(sector * 60 + 360, 360), spread / top, top};
}

Rgb FromHsv(Hsv c) {
    const auto channel = [&](double phase) {
        // Adding 360 keeps the sector positive when Darker has turned a hue below zero, such as 3
        // to -4.
        const double sector = std::fmod(phase + (c.degrees + 360) / 60, 6);
        return c.value * (1 - c.saturation * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

Rgb Mix(Rgb from, Rgb to, double t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t)};
}

Rgb Darker(Rgb color, double steps) {
    const Hsv hsv = ToHsv(color);
    const bool isNeutral = hsv.saturation < 0.03;
    // Near grey the hue means little, so the colour is mixed towards a violet shade instead of
    // being turned.
    if (isNeutral) return Mix(color, kShadeOfWhite, 0.22 * steps);

    const bool isWarm = hsv.degrees < 75 || hsv.degrees > 300;
    const bool isViolet = !isWarm && hsv.degrees >= 262;
    const double turn = isWarm ? -7 : isViolet ? 0 : 7;
    // At most 0.135 a step, so even 3.2 steps leave 56.8% of the value. One step takes hue 40,
    // saturation 0.5, value 0.8 to 33, 0.59 and 0.732.
    const double dimming = (hsv.saturation > 0.3 ? 0.085 : 0.045) + (isWarm ? 0 : 0.05);
    return FromHsv(
        {hsv.degrees + turn * steps, std::min(1.0, hsv.saturation + 0.09 * steps), hsv.value * (1 - dimming * steps)});
}

}  // namespace

std::optional<Rgb> ParseRgb(std::string_view text) {
    if (text == "white") return Rgb{1, 1, 1};
    if (text == "black") return Rgb{};
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;

    unsigned packed = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end
    // means bad input.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    const unsigned bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1u << bits) - 1;
    // Dividing by the channel's own maximum makes short and long forms agree: 8 / 15 equals 0x88 /
    // 255.
    const auto channel = [&](unsigned index) { return static_cast<double>((packed >> (bits * index)) & full) / full; };
    return Rgb{channel(2), channel(1), channel(0)};
}

std::string ToHex(Rgb color) {
    // Channels outside 0 to 1 are clamped, so each takes exactly two digits.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::optional<Rgb> ToneOf(Rgb color, std::string_view tone) {
    if (tone == "pale") return Mix(color, kWarmWhite, 0.7);
    if (tone == "light") return Mix(color, kWarmWhite, 0.4);
    if (tone == "dim") return Darker(color, 1);
    if (tone == "dark") return Darker(color, 2);
    if (tone == "deep") return Darker(color, 3.2);
    return std::nullopt;
}

}  // namespace bake
