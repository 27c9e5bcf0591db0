#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class EdgeCollider;
class Polyline;
}  // namespace engine

namespace mimsy {

/// A line that the child drew, as it is seen and felt: a ribbon of ink, and once it is made solid a round-ended band
/// along the same points, as thick whichever way the line runs. Its object stands at the origin of the world, so that
/// the points of the picture and those of the collider are the same. Where the points come from is the game's
/// business (an `InkStroke` most often).
class InkLine : public engine::Component {
public:
    static void Describe(engine::Schema<InkLine>& schema);

    /// What the ribbon shows; a solid line is solid along these points too.
    void Show(const std::vector<engine::Vec2>& points);
    /// Solid from now on, along the points shown and those still to come. A line of one point stops nothing until it
    /// has a second, so that a finger that rests leaves no dot to trip over.
    void MakeSolid();

    bool IsSolid() const { return _solid; }
    int PointsCount() const { return static_cast<int>(_points.size()); }
    const std::vector<engine::Vec2>& Points() const { return _points; }
    /// How thick the solid band is, across the line.
    float SolidWidth() const;

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void UpdateCollider();

    engine::Ref<engine::Polyline> _ribbon;
    engine::Ref<engine::EdgeCollider> _collider;
    /// How much of the ribbon's width is solid: a little less than all lets what rolls on it sit in the ink.
    float _solidShare = 1;
    std::vector<engine::Vec2> _points;
    bool _solid = false;
};

}  // namespace mimsy
