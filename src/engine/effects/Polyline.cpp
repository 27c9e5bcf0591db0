/*
 * Bounds and Draw both call InWorld, which rebuilds the ribbon from the points every time, and
 * hand it to the shared ribbon code. Nothing is cached, so a setter takes effect at the next call.
 */
#include "engine/effects/Polyline.h"

namespace engine {

ENGINE_REGISTER(Polyline);

void Polyline::Describe(Schema<Polyline>& schema) {
    schema.Extends<Renderer>()
        .Field("points", &Polyline::_points)
        .Field("inWorld", &Polyline::_inWorld)
        .Field("width", &Polyline::_width)
        .Field("endWidth", &Polyline::_endWidth)
        .Field("endColor", &Polyline::_endColor)
        .Field("cap", &Polyline::_cap);
}

void Polyline::SetWidth(float width) {
    _width = width;
    // Without an end width, InWorld falls back to the first width all along.
    _endWidth.reset();
}

Rect Polyline::Bounds() const { return BoundsOf(InWorld(), GetObject().ToWorld().origin); }

void Polyline::Draw(Painter& painter) { PaintRibbon(painter, InWorld(), _cap, *SharedMaterial()); }

std::vector<RibbonPoint> Polyline::InWorld() const {
    const Affine toWorld = _inWorld ? Affine{} : GetObject().ToWorld();
    // Lengths run along the line in its own units: steps of 1 and 3 give 0, 1, 4, and so progress
    // 0, 0.25 and 1.
    std::vector<float> travelled(_points.size());
    for (std::size_t i = 1; i < _points.size(); ++i)
        travelled[i] = travelled[i - 1] + Distance(_points[i - 1], _points[i]);

    std::vector<RibbonPoint> ribbon;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const float progress = InverseLerp(0, travelled.back(), travelled[i]);
        const float width = Lerp(_width, _endWidth.value_or(_width), progress) * toWorld.MeanScale();
        ribbon.push_back({toWorld.Point(_points[i]), width, Lerp(Color::White(), _endColor, progress)});
    }
    return ribbon;
}

}  // namespace engine
