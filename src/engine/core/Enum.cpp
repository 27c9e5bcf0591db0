/*
 * Keeps names and values in two parallel lists, so that an index found in one serves the other.
 */
#include "engine/core/Enum.h"

#include <algorithm>

namespace engine {

EnumTable::EnumTable(std::string_view names, std::vector<int> values, bool isFlags)
    : _names(1), _values(std::move(values)), _isFlags(isFlags) {
    // Starts with one empty name; a comma opens the next and spaces are dropped.
    for (const char letter : names) {
        if (letter == ',') {
            _names.emplace_back();
        } else if (letter != ' ') {
            _names.back() += letter;
        }
    }
}

std::string EnumTable::NameOf(int value) const {
    // An exact match comes first, so that zero and named combinations keep their own names.
    if (const auto exact = std::ranges::find(_values, value); exact != _values.end()) {
        return _names[exact - _values.begin()];
    }
    std::string flags;
    for (std::size_t i = 0; _isFlags && i < _values.size(); ++i) {
        // Zero is skipped, as it would match every value. With A = 1 and B = 2, 3 gives "A, B".
        if (_values[i] != 0 && (value & _values[i]) == _values[i]) flags += (flags.empty() ? "" : ", ") + _names[i];
    }
    return flags.empty() ? std::to_string(value) : flags;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) return std::nullopt;
    return _values[found - _names.begin()];
}

}  // namespace engine
