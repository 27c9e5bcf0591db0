#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
/// By length in bytes: anything smaller has a shorter form, and only that form is valid.
constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsSurrogate(char32_t value) { return value >= 0xD800 && value <= 0xDFFF; }

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacementCharacter;
    }
    char32_t value = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (offset == text.size() || !IsContinuation(text[offset])) {
            return kReplacementCharacter;
        }
        value = value << 6 | (static_cast<unsigned char>(text[offset++]) & 0x3Fu);
    }
    const bool valid = value >= kSmallestOfLength[length] && value <= kLastCodePoint && !IsSurrogate(value);
    return valid ? value : kReplacementCharacter;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        NextCodePoint(text, offset);
    }
    return count;
}

std::string WithInvalidReplaced(std::string_view text) {
    // The replacement character, encoded.
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    // Most texts are plain ASCII.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        return std::string(text);
    }
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const bool isReplacement =
            NextCodePoint(text, offset) == kReplacementCharacter && text.substr(start, offset - start) != kReplacement;
        if (isReplacement) {
            repaired += kReplacement;
        } else {
            repaired += text.substr(start, offset - start);
        }
    }
    return repaired;
}

void RemoveLastCodePoint(std::string& text) {
    while (!text.empty()) {
        const bool wasFirstByte = !IsContinuation(text.back());
        text.pop_back();
        if (wasFirstByte) {
            return;
        }
    }
}

}  // namespace engine
