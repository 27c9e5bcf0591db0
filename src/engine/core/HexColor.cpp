/*
 * Reads all the digits as one hexadecimal number, then splits off the alpha if there is one.
 */
#include "engine/core/HexColor.h"

#include <charconv>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return {};
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // "#11223380" gives the colour 0x112233 and an alpha of 128/255, about 0.5.
    return hasAlpha ? Color::Hex(bits >> 8, float(bits & 255) / 255) : Color::Hex(bits);
}

}  // namespace engine
