#pragma once

#include <algorithm>

namespace mimsy {

/// Where a camera that reaches `halfView` to each side may stand along one axis. A view that is larger than the range
/// is pinned to its low end.
constexpr float ClampToRange(float position, float low, float high, float halfView) {
    return std::max(low + halfView, std::min(position, high - halfView));
}

}  // namespace mimsy
