#pragma once

#include <optional>
#include <vector>

#include "engine/effects/Ribbon.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a line through a list of points, in its tint. A picture on its material repeats along it.
class Polyline : public Renderer {
public:
    static void Describe(Schema<Polyline>& schema);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    void AddPoint(Vec2 point) { _points.push_back(point); }
    /// Throws when there is no such point.
    void SetPoint(std::size_t index, Vec2 point) { _points.at(index) = point; }

    /// The width at the first point.
    float Width() const { return _width; }
    /// One width for the whole line.
    void SetWidth(float width);
    void SetCap(LineCap cap) { _cap = cap; }
    /// Whether points and width are measured in the world. Otherwise they move, turn and scale with the object.
    void SetInWorld(bool inWorld) { _inWorld = inWorld; }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    std::vector<RibbonPoint> InWorld() const;

    std::vector<Vec2> _points;
    bool _inWorld = false;
    float _width = 0.1f;
    std::optional<float> _endWidth;
    /// Multiplies the tint more and more towards the last point.
    Color _endColor;
    LineCap _cap = LineCap::Round;
};

}  // namespace engine
