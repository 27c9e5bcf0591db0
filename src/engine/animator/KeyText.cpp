/*
 * Splits key text into pieces and reads times and numbers from them. The pieces are views into the
 * text that was passed in, so that text must outlive them.
 */
#include "engine/animator/KeyText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

KeyTime KeyTime::Parse(std::string_view word) {
    const bool isShare = word.ends_with('%');
    // Only the part before the percent sign is read as a number, so a lone "%" fails as empty.
    const std::optional<float> number = TryParseKeyNumber(word.substr(0, word.size() - (isShare ? 1 : 0)));
    if (!number || *number < 0) {
        throw ContentError(fmt::format("'{}' is not a time: write seconds (.25) or a share (25%)", word));
    }
    // A share is stored as a fraction: "25%" becomes .25.
    return {isShare ? *number / 100.0f : *number, isShare};
}

std::vector<std::string_view> SplitKeyText(std::string_view text, std::string_view separator) {
    constexpr std::string_view kSpaces = " \t\n";
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        // A piece of nothing but spaces is dropped, so "a, ,b," gives "a" and "b".
        if (const std::size_t first = piece.find_first_not_of(kSpaces); first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kSpaces) - first + 1));
        }
        start = end + separator.size();
    }
    return pieces;
}

std::optional<float> TryParseKeyNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, which rejects "3px". std::from_chars also accepts "inf" and
    // "nan", hence the check for a finite number.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

float ParseKeyNumber(std::string_view word) {
    if (const std::optional<float> number = TryParseKeyNumber(word)) return *number;
    throw ContentError(fmt::format("'{}' is not a number", word));
}

}  // namespace engine
