#pragma once

#include <vector>

#include "engine/animator/KeyedClip.h"

namespace engine {

/// The lines that an entry such as `arm-*.rot: wave 4` stands for, one for each target and channel. Their keys are not
/// yet fitted to a length.
std::vector<ClipLine> ReadClipLines(const Node& entry);

/// A colour written as six hexadecimal digits, with or without `#`.
Color ParseKeyColor(std::string_view word);

/// Runs a reader of keys, and gives any mistake that it finds this place.
template <class Read>
decltype(auto) ReadAt(Source where, Read read) {
    try {
        return read();
    } catch (const ContentError& error) {
        if (error.HasSource()) throw;
        throw ContentError(where, error.what());
    }
}

}  // namespace engine
