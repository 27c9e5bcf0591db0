#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Polyline;
}  // namespace engine

namespace mimsy {

/// Draws an arc of a circle round its object, in the object's own space, as a line. Every setter keeps its value in
/// range and draws the arc again.
class ArcRenderer : public engine::Component {
public:
    static void Describe(engine::Schema<ArcRenderer>& schema);

    int PointCount() const { return _pointCount; }
    /// Below 3 it is 2: a straight line.
    void SetPointCount(int count);
    /// Degrees, from 0 to 360.
    float Angle() const { return _angle; }
    void SetAngle(float degrees);
    /// The direction of the middle of the arc, in degrees anticlockwise from +x.
    float StartOffset() const { return _startOffset; }
    void SetStartOffset(float degrees);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness);
    engine::Color LineColor() const { return _lineColor; }
    void SetLineColor(engine::Color color);
    engine::Ref<engine::Material> LineMaterial() const { return _lineMaterial; }
    void SetLineMaterial(engine::Ref<engine::Material> material);
    /// 0 ends the line square; more rounds it.
    int EndCapVertices() const { return _endCapVertices; }
    void SetEndCapVertices(int vertices);
    /// The value of a `SortingLayer`.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer);

    /// The points of the line as drawn last.
    std::vector<engine::Vec2> Path() const;

    /// Takes the object's line, or gives it one, if it has none yet.
    void InitializeLineRenderer();
    /// Hands every value to the line and draws. Logs an error, and draws nothing new, without a line or points.
    void UpdateValues();
    void Draw();
    /// The line and this component together.
    void Enable(bool enabled);

protected:
    void OnValidate() override;
    void OnCreate() override { InitializeLineRenderer(); }

private:
    int _pointCount = 20;
    float _angle = 180;
    float _startOffset = 90;
    float _radius = 4;
    float _thickness = 1;
    int _endCapVertices = 10;
    engine::Ref<engine::Material> _lineMaterial;
    engine::Color _lineColor{0, 1, 0, 1};
    engine::Ref<engine::Polyline> _lineRenderer;
    int _sortingLayer = 0;
};

}  // namespace mimsy
