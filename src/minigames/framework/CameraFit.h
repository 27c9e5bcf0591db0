#pragma once

#include <algorithm>

#include "engine/render/Camera.h"

namespace mimsy {

/// The half-height of the arcade's cameras. A screen narrower than 16:9 sees more above and below, so that it loses
/// next to nothing at the sides.
constexpr float FittedHalfHeight(float aspect) {
    using engine::Camera;
    constexpr float kDesignAspect = 1.776f;
    return std::clamp(Camera::kWideHalfHeight * kDesignAspect / aspect, Camera::kWideHalfHeight,
                      Camera::kTallHalfHeight);
}

}  // namespace mimsy
