/*
 * Draws one path as an outline, an optional base line under the same points and a mark at each
 * end. Initialize stores the points and dresses the parts; ShowShare then redraws the lines from
 * those stored points, so it can be called repeatedly with any share without losing the full path.
 */
#include "minigames/shortest_path/ShortestPathLineRender.h"

#include <algorithm>

#include "engine/effects/Polyline.h"
#include "engine/render/SpriteRenderer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ShortestPathLineRender);

void ShortestPathLineRender::Describe(Schema<ShortestPathLineRender>& schema) {
    // The only part that may be left out, so each use of it is guarded by a null check.
    schema.Field("baseLine", &ShortestPathLineRender::baseLine)
        .Required("outlineLine", &ShortestPathLineRender::outlineLine)
        .Required("initSpritePoint", &ShortestPathLineRender::initSpritePoint)
        .Required("endSpritePoint", &ShortestPathLineRender::endSpritePoint)
        .Field("kerbShade", &ShortestPathLineRender::_kerbShade);
}

void ShortestPathLineRender::OnCreate() {
    // The orders of the template are where every path starts from, however often it is shown.
    if (baseLine) _baseOrder = baseLine->Order();
    _outlineOrder = outlineLine->Order();
    _initOrder = initSpritePoint->Order();
    _endOrder = endSpritePoint->Order();
}

void ShortestPathLineRender::Initialize(const std::vector<Vec2>& path, Color color, int layer, Ref<Material> material) {
    // A line needs two points. A shorter path changes nothing, and whatever was drawn before
    // stays.
    if (path.size() < 2) return;
    _points = path;
    outlineLine->SetPoints(path);
    // Added to the stored order, not the current one: a stored 3 on layer 10 gives 13 however
    // often this runs.
    outlineLine->SetOrder(_outlineOrder + layer);
    outlineLine->SetMaterial(material);
    outlineLine->SetTint(color);
    if (baseLine) {
        baseLine->SetPoints(path);
        baseLine->SetOrder(_baseOrder + layer);
        // Only red, green and blue are scaled, so the base line keeps the colour's own alpha.
        baseLine->SetTint(Color(color.r * _kerbShade, color.g * _kerbShade, color.b * _kerbShade, color.a));
    }
    const auto mark = [&](SpriteRenderer& sprite, Vec2 at, int order) {
        sprite.GetObject().SetLocalPosition(Vec3(at.x, at.y, 0));
        sprite.SetTint(color);
        sprite.SetOrder(order + layer);
    };
    mark(*initSpritePoint, path.front(), _initOrder);
    mark(*endSpritePoint, path.back(), _endOrder);
}

void ShortestPathLineRender::ShowShare(float share) {
    if (_points.size() < 2) return;
    endSpritePoint->SetEnabled(share >= 1);
    // All of it is all the points, whatever the sums of their steps come to.
    if (share >= 1) {
        outlineLine->SetPoints(_points);
        if (baseLine) baseLine->SetPoints(_points);
        return;
    }
    float length = 0;
    for (std::size_t k = 1; k < _points.size(); ++k) length += Distance(_points[k - 1], _points[k]);
    float left = std::clamp(share, 0.0f, 1.0f) * length;
    std::vector<Vec2> shown{_points.front()};
    for (std::size_t k = 1; k < _points.size() && left > 0; ++k) {
        const float step = Distance(_points[k - 1], _points[k]);
        // The division happens only when the step is longer than what is left, which is above zero
        // here, so points that coincide cannot cause a division by zero.
        shown.push_back(step <= left ? _points[k] : Lerp(_points[k - 1], _points[k], left / step));
        left -= step;
    }
    outlineLine->SetPoints(shown);
    if (baseLine) baseLine->SetPoints(shown);
}

}  // namespace mimsy
