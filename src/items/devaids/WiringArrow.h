#pragma once

#include <array>

#include "engine/core/Math.h"

namespace mimsy {

/// One stroke of a drawn arrow.
struct Stroke {
    engine::Vec3 from;
    engine::Vec3 to;
};

/// An arrow from one item to another, drawn for authors: a shaft and four strokes of head, turned either way about
/// the shaft's horizontal and vertical axes so that the head reads from any side.
struct WiringArrow {
    static constexpr float kHeadLength = 0.25f;
    static constexpr float kHeadAngle = 20;
    /// Where along the shaft the head sits: 1 is at its end.
    static constexpr float kHeadPosition = 1;

    engine::Vec3 from;
    engine::Vec3 to;
    engine::Color color;

    /// The shaft first, then the head. An arrow of no length has a shaft only.
    std::array<Stroke, 5> Strokes() const;
};

}  // namespace mimsy
