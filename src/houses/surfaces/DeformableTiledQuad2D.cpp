/*
 * Builds a grid mesh between four corners and gives it to the Mesh component with its material and
 * sorting. UpdateMesh makes the whole shape anew from the corners, tiling and subdivisions, so it
 * has to run after any of them changes; UpdateSurface does so itself.
 */
#include "houses/surfaces/DeformableTiledQuad2D.h"

#include "engine/effects/Mesh.h"

namespace mimsy {
namespace {

using engine::Vec2;

constexpr float kSecondaryBrightness = 0.9f;

/// Two for each cell of a grid whose vertices are listed row by row.
std::vector<int> GridTriangles(int columns, int rows) {
    std::vector<int> triangles;
    const int stride = columns + 1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int i = x + stride * y;
            // With 2 columns the stride is 3, so the cell at x 1, y 0 gives 1, 4, 2 and 2, 4, 5.
            // Both triangles wind the same way.
            triangles.insert(triangles.end(), {i, i + stride, i + 1, i + 1, i + stride, i + stride + 1});
        }
    }
    return triangles;
}

}  // namespace

ENGINE_REGISTER(DeformableTiledQuad2D);

void DeformableTiledQuad2D::Describe(engine::Schema<DeformableTiledQuad2D>& schema) {
    using Quad = DeformableTiledQuad2D;
    schema.Field("_meshRenderer", &Quad::_meshRenderer).Field("sortingLayer", &Quad::_sortingLayer);
    schema.Field("orderInLayer", &Quad::_orderInLayer);
    schema.Field("P0", &Quad::_p0).Field("P1", &Quad::_p1).Field("P2", &Quad::_p2).Field("P3", &Quad::_p3);
    schema.Field("tiling", &Quad::_tiling).Field("scaleRatio", &Quad::_scaleRatio);
    schema.Field("subdivX", &Quad::_subdivX).Field("subdivY", &Quad::_subdivY);
}

void DeformableTiledQuad2D::OnValidate() {
    // UpdateMesh divides by both counts.
    if (_subdivX < 1 || _subdivY < 1) throw engine::ContentError("subdivX and subdivY must be at least 1.");
}

void DeformableTiledQuad2D::OnStart() {
    UpdateMesh();
    ApplySorting();
}

engine::Mesh& DeformableTiledQuad2D::Renderer() {
    // Found or made on first use, so UpdateSurface doesn't depend on OnStart having run.
    if (!_meshRenderer) _meshRenderer = GetObject().GetOrAddComponent<engine::Mesh>();
    return *_meshRenderer;
}

void DeformableTiledQuad2D::UpdateSurface(engine::Ref<engine::Material> material, Vec2 baseTiling, bool isSecondary) {
    if (!material) return;
    // The old copy is set aside and discarded only after the renderer has its new material.
    const auto oldCopy = std::exchange(_darkerCopy, nullptr);
    if (isSecondary) {
        // Darkening a copy leaves the material that was passed in unchanged for its other users.
        material = _darkerCopy = material->Copy(*this);
        material->SetKeyword("_ENABLEBRIGHTNESS_ON", true);
        TrySetFloat(*material, "_Brightness", kSecondaryBrightness);
    }
    Renderer().SetMaterial(material);
    Discard(oldCopy.Get());
    _tiling = baseTiling;
    UpdateMesh();
    ApplySorting();
}

void DeformableTiledQuad2D::UpdateMesh() {
    engine::MeshShape shape{.triangles = GridTriangles(_subdivX, _subdivY)};
    // Both loops include the last index, so 10 by 10 cells make 121 vertices, listed row by row as
    // GridTriangles expects.
    for (int y = 0; y <= _subdivY; ++y) {
        for (int x = 0; x <= _subdivX; ++x) {
            const Vec2 along = Vec2(x, y) / Vec2(_subdivX, _subdivY);
            const Vec2 bottom = engine::Lerp(_p0, _p1, along.x);
            const Vec2 top = engine::Lerp(_p3, _p2, along.x);
            shape.vertices.push_back(engine::Lerp(bottom, top, along.y));
            // With a tiling of 2 and a ratio of 1.5, the coordinate runs from 0 to 3 across the
            // quad.
            shape.uvs.push_back(along * _tiling * _scaleRatio);
        }
    }
    Renderer().SetShape(std::move(shape));
}

void DeformableTiledQuad2D::ApplySorting() {
    Renderer().SetLayer(_sortingLayer);
    Renderer().SetOrder(_orderInLayer);
}

void DeformableTiledQuad2D::TrySetFloat(engine::Material& material, const std::string& property, float value) {
    if (material.HasProperty(property)) material.SetFloat(property, value);
}

}  // namespace mimsy
