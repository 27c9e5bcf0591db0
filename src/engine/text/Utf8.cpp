/*
 * Decodes UTF-8 one code point at a time, and builds counting and repair on that. NextCodePoint
 * moves the caller's offset, so both loops walk a text by calling it until the offset reaches the
 * end. Malformed bytes yield the replacement character and still move the offset by at least one,
 * so the walks always finish. RemoveLastCodePoint works from the back and decodes nothing.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
/// By length in bytes: anything smaller has a shorter form, and only that form is valid.
constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsSurrogate(char32_t value) { return value >= 0xD800 && value <= 0xDFFF; }

/// Eight bytes at a time, since every text of a save passes here.
bool IsAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::uint64_t seen = 0;
    std::size_t offset = 0;
    for (; offset + sizeof(seen) <= text.size(); offset += sizeof(seen)) {
        std::uint64_t word = 0;
        // Copied, since the text need not be aligned for a 64-bit read.
        std::memcpy(&word, text.data() + offset, sizeof(word));
        seen |= word;
    }
    for (; offset < text.size(); ++offset) seen |= static_cast<unsigned char>(text[offset]);
    return (seen & kHighBits) == 0;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: 0xxxxxxx has none and is ASCII, 1110xxxx has three.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single leading one is a continuation byte without a lead.
    if (length == 1 || length > 4) {
        return kReplacementCharacter;
    }
    char32_t value = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so decoding resumes with it: E2 41 gives a
        // replacement character, then 'A'.
        if (offset == text.size() || !IsContinuation(text[offset])) {
            return kReplacementCharacter;
        }
        value = value << 6 | (static_cast<unsigned char>(text[offset++]) & 0x3Fu);
    }
    // C0 80 decodes to 0, which is below 0x80 and so is rejected as too long a form.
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
    if (IsAscii(text)) return std::string(text);
    std::string repaired;
    // A stray byte grows to three, so the result can outgrow this.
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
    // Drops continuation bytes until a lead or ASCII byte has gone too; a text of nothing but
    // continuation bytes ends up empty.
    while (!text.empty()) {
        const bool wasFirstByte = !IsContinuation(text.back());
        text.pop_back();
        if (wasFirstByte) {
            return;
        }
    }
}

}  // namespace engine
