#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace engine {

/// A moment as written: ".25" is in seconds and "25%" a share of the animation's length.
struct KeyTime {
    float amount = 0;
    bool isShare = false;

    static KeyTime Parse(std::string_view word);
    /// What it asks of the animation's length: nothing for a share.
    float Seconds() const { return isShare ? 0.0f : amount; }
    /// From 0 at the start of an animation of that length to 1 at its end.
    float Progress(float length) const { return isShare ? amount : length > 0 ? amount / length : 0.0f; }
};

/// The non-empty pieces between separators, without surrounding spaces.
std::vector<std::string_view> SplitKeyText(std::string_view text, std::string_view separator);
std::optional<float> TryParseKeyNumber(std::string_view word);
/// Like every reader of keys, it throws a `ContentError` without a place.
float ParseKeyNumber(std::string_view word);

}  // namespace engine
