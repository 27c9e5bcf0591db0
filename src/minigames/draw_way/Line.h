#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class EdgeCollider;
class Polyline;
}  // namespace engine

namespace mimsy {

/// One line that the child drew: a ribbon of ink, solid once the finger lifts. Its object stands at the origin of the
/// world, so that the points of the picture and those of the collider are the same.
class Line : public engine::Component {
public:
    static void Describe(engine::Schema<Line>& schema);

    /// What the picture shows, while it is drawn.
    void SetPoints(const std::vector<engine::Vec2>& points);
    /// The line becomes solid: a round-ended band as thick as the ink, in whatever direction it was drawn.
    void SetCollider();
    int PointsCount() const { return static_cast<int>(_points.size()); }
    const std::vector<engine::Vec2>& Points() const { return _points; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    engine::Ref<engine::EdgeCollider> _col;
    engine::Ref<engine::Polyline> _lineRenderer;
    std::vector<engine::Vec2> _points;
};

}  // namespace mimsy
