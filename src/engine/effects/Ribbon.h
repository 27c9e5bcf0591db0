#pragma once

#include <span>

#include "engine/render/Painter.h"

namespace engine {

/// A point on the middle line of a ribbon.
struct RibbonPoint {
    Vec2 position;
    float width = 0;
    Color color;
};

enum class LineCap { Round, Flat };
ENGINE_ENUM(LineCap, Round, Flat);

/// The box round a ribbon; the point `fallback` when it has no points.
Rect BoundsOf(std::span<const RibbonPoint> points, Vec2 fallback);

/// Paints a band through the points, with round bends and smooth edges. Repeated points are harmless, and one point
/// alone is a dot. The material's picture, if it has one, spans the width and repeats along the length.
void PaintRibbon(Painter& painter, std::span<const RibbonPoint> points, LineCap cap, const Material& material);

}  // namespace engine
