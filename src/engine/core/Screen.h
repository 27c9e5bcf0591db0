#pragma once

#include "engine/core/RunOptions.h"

namespace engine {

/// The screen as the game sees it: always 1080 high with y up, so that a layout is the same in every window.
class Screen {
public:
    static constexpr float kHeight = 1080;

    static Vec2 Size() { return {Width(), kHeight}; }
    static float Width() { return static_cast<float>(Pixels().x) / PixelsPerPoint(); }
    static float Height() { return kHeight; }
    static float Aspect() { return Width() / kHeight; }

    /// The window's real size.
    static Vec2i Pixels() { return RunOptions::Current().windowSize; }
    static void SetPixels(Vec2i size) { RunOptions::Current().windowSize = glm::max(size, 1); }
    static float PixelsPerPoint() { return static_cast<float>(Pixels().y) / kHeight; }
    /// A length in the window's own pixels, in points. A touch threshold counts pixels, so that a finger moves as far
    /// on a small window as on a large one.
    static float PointsOf(float pixels) { return pixels / PixelsPerPoint(); }

    /// Between screen points and the window's pixels, which count from the top left.
    static Vec2 FromWindow(Vec2 pixel) { return {pixel.x / PixelsPerPoint(), kHeight - pixel.y / PixelsPerPoint()}; }
    static Vec2 ToWindow(Vec2 point) { return Vec2{point.x, kHeight - point.y} * PixelsPerPoint(); }
};

}  // namespace engine
