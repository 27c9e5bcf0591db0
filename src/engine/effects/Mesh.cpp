/*
 * Checks the lists of a mesh, places its vertices in the world for each draw, and softens its
 * outline with thin strips that fade to clear. `Draw` finds the rim when none is kept, then
 * rebuilds the drawn lists: first the mesh's own vertices and triangles, then the fringes. The
 * fringes look up placed corners by vertex number, so they must come after `PlaceVertices`.
 */
#include "engine/effects/Mesh.h"

#include <map>

namespace engine {
namespace {

void Check(const MeshShape& shape) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(shape.vertices); };
    // `FindRim` reads corners in threes, so a list of four numbers would send it past the end. An
    // empty list passes.
    if (shape.triangles.size() % 3 != 0 || !std::ranges::all_of(shape.triangles, isVertex)) {
        throw ContentError("A mesh's triangles must each name three of its vertices.");
    }
    if (!shape.uvs.empty() && shape.uvs.size() != shape.vertices.size()) {
        throw ContentError("A mesh needs as many uvs as vertices, or none.");
    }
}

}  // namespace

ENGINE_REGISTER(Mesh);

void MeshShape::Describe(Schema<MeshShape>& schema) {
    schema.Field("vertices", &MeshShape::vertices)
        .Field("uvs", &MeshShape::uvs)
        .Field("triangles", &MeshShape::triangles);
}

void Mesh::Describe(Schema<Mesh>& schema) { schema.Extends<Renderer>().Field("shape", &Mesh::_shape); }

void Mesh::OnValidate() { Check(_shape); }

void Mesh::SetShape(MeshShape shape) {
    Check(shape);
    _shape = std::move(shape);
    // The rim holds vertex numbers of the old shape. Emptied, it is found anew by the next `Draw`.
    _rim.clear();
}

Rect Mesh::Bounds() const {
    // Starts at a vertex, since starting at the origin would stretch the box of a mesh that lies
    // away from it.
    Rect box = Rect::FromCenter(_shape.vertices.empty() ? Vec2() : _shape.vertices.front(), {});
    for (const Vec2& vertex : _shape.vertices) box = box.Including(vertex);
    return GetObject().ToWorld().Bounds(box);
}

void Mesh::Draw(Painter& painter) {
    if (_rim.empty()) FindRim();
    const Material& material = *SharedMaterial();
    PlaceVertices(material);
    _drawnIndices.assign(_shape.triangles.begin(), _shape.triangles.end());
    for (const RimEdge& edge : _rim) AddFringe(edge, painter.PixelSize());

    const Ref<Sprite> picture = material.Picture();
    painter.DrawTriangles(picture ? picture->Picture() : Texture::White(), _drawnVertices, _drawnIndices,
                          picture ? Wrap::Repeat : Wrap::Clamp);
}

void Mesh::FindRim() {
    std::map<std::pair<int, int>, RimEdge> unshared;
    for (std::size_t i = 0; i < _shape.triangles.size(); ++i) {
        // For i = 4 the corners are numbers 4, 5 and 3 of the list: the side runs from 4 to 5, and
        // 3 lies opposite.
        const auto corner = [&](std::size_t ahead) { return _shape.triangles[i - i % 3 + (i + ahead) % 3]; };
        const RimEdge edge{corner(0), corner(1), corner(2)};
        // The key has the lower vertex number first, so 4-7 and 7-4 are one side. Vertices at the
        // same place but with different numbers do not share a side.
        const auto [entry, isNew] = unshared.emplace(std::minmax(edge.from, edge.to), edge);
        if (!isNew) unshared.erase(entry);
    }
    for (const auto& entry : unshared) _rim.push_back(entry.second);
}

void Mesh::PlaceVertices(const Material& material) {
    const Affine toWorld = GetObject().ToWorld();
    const Ref<Sprite> picture = material.Picture();
    const Vec2 pictureSize = picture ? picture->Size() : Vec2(1);
    const Vec2 scale = material.PictureScale(), offset = material.PictureOffset();
    _drawnVertices.clear();
    for (std::size_t i = 0; i < _shape.vertices.size(); ++i) {
        // Without uvs, a vertex at x = 3 on a picture 2 wide gets 1.5, halfway through the second
        // repeat.
        const Vec2 uv = _shape.uvs.empty() ? _shape.vertices[i] / pictureSize : _shape.uvs[i];
        _drawnVertices.push_back({toWorld.Point(_shape.vertices[i]), picture ? uv * scale + offset : Vec2(0.5f)});
    }
}

/// The fringe fades out over a pixel. It lies wholly outside, so that nothing shows through between neighbours.
void Mesh::AddFringe(const RimEdge& edge, float pixel) {
    constexpr float kStraightEnough = 1e-4f;
    // Copies, because the insertion below may move the vertices in memory.
    const Vertex from = _drawnVertices[edge.from], to = _drawnVertices[edge.to];
    const Vec2 along = Normalized(to.position - from.position);
    // Level and upright sides get no fringe.
    if (std::min(std::abs(along.x), std::abs(along.y)) < kStraightEnough) return;

    // The sign tells on which side the triangle lies, so the strip points away from it in either
    // winding. With `along` (0.6, 0.8) and the third vertex straight above `from`, it is 1 and
    // `outward` points along (0.8, -0.6).
    const float side = Sign(Cross(along, _drawnVertices[edge.opposite].position - from.position));
    const Vec2 outward = Vec2(along.y, -along.x) * (side * pixel);
    const auto first = static_cast<std::uint32_t>(_drawnVertices.size());
    _drawnVertices.insert(
        _drawnVertices.end(),
        {from, to, {to.position + outward, to.uv, Color::Clear()}, {from.position + outward, from.uv, Color::Clear()}});
    _drawnIndices.insert(_drawnIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace engine
