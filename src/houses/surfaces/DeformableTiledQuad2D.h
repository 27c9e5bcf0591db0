#pragma once

#include <string>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace mimsy {

/// A wall or a floor: shapes the `Mesh` on its object into any four-cornered patch, with a repeating picture that
/// follows the corners.
class DeformableTiledQuad2D : public engine::Component {
public:
    static void Describe(engine::Schema<DeformableTiledQuad2D>& schema);

    /// A secondary surface is drawn a little darker. Without a material nothing changes.
    void UpdateSurface(engine::Ref<engine::Material> material, engine::Vec2 baseTiling, bool isSecondary);
    void UpdateMesh();
    void ApplySorting();

    /// Only when the material has that property.
    static void TrySetFloat(engine::Material& material, const std::string& property, float value);

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    engine::Mesh& Renderer();

    engine::Ref<engine::Mesh> _meshRenderer;
    engine::SortingLayer _sortingLayer = engine::SortingLayer::Default;
    int _orderInLayer = 0;
    /// Anticlockwise from the bottom left.
    engine::Vec2 _p0{-1, -1};
    engine::Vec2 _p1{1, -1};
    engine::Vec2 _p2{1, 1};
    engine::Vec2 _p3{-1, 1};
    engine::Vec2 _tiling{1, 1};
    engine::Vec2 _scaleRatio{1, 1};
    int _subdivX = 10;
    int _subdivY = 10;
    engine::Ref<engine::Material> _darkerCopy;
};

}  // namespace mimsy
