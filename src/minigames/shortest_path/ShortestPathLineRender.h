#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Polyline;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// One path as it is seen: a band in the path's own colour and pattern over a darker kerb, with a marker at each end.
/// Its object stands at the origin of its path, and the points are in the path's frame.
class ShortestPathLineRender : public engine::Component {
public:
    static void Describe(engine::Schema<ShortestPathLineRender>& schema);

    /// Shows the path through these points in its colour and pattern, `layer` orders above the template's own, so that
    /// one path can lie over another. Nothing for fewer than two points.
    void Initialize(const std::vector<engine::Vec2>& path, engine::Color color, int layer,
                    engine::Ref<engine::Material> material);

    /// Shows only the first `share` of the path's length, from its start: 1 is all of it, with the pennant at its end.
    void ShowShare(float share);

    /// All the points of the path, however much of it is shown.
    const std::vector<engine::Vec2>& Points() const { return _points; }
    engine::Ref<engine::Polyline> OutlineLine() const { return outlineLine; }

protected:
    void OnCreate() override;

private:
    /// The kerb under the band: wider, in a darker shade of the colour.
    engine::Ref<engine::Polyline> baseLine;
    engine::Ref<engine::Polyline> outlineLine;
    engine::Ref<engine::SpriteRenderer> initSpritePoint;
    engine::Ref<engine::SpriteRenderer> endSpritePoint;
    /// How much darker the kerb is than the band.
    float _kerbShade = 0.72f;
    int _baseOrder = 0, _outlineOrder = 0, _initOrder = 0, _endOrder = 0;
    std::vector<engine::Vec2> _points;
};

}  // namespace mimsy
