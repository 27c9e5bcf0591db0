#include "minigames/shortest_path/ShortestPathLineRender.h"

#include "engine/effects/Polyline.h"
#include "engine/render/SpriteRenderer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ShortestPathLineRender);

void ShortestPathLineRender::Describe(Schema<ShortestPathLineRender>& schema) {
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

const std::vector<Vec2>& ShortestPathLineRender::Points() const { return outlineLine->Points(); }

void ShortestPathLineRender::Initialize(const std::vector<Vec2>& path, Color color, int layer, Ref<Material> material) {
    if (path.size() < 2) return;
    outlineLine->SetPoints(path);
    outlineLine->SetOrder(_outlineOrder + layer);
    outlineLine->SetMaterial(material);
    outlineLine->SetTint(color);
    if (baseLine) {
        baseLine->SetPoints(path);
        baseLine->SetOrder(_baseOrder + layer);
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

}  // namespace mimsy
