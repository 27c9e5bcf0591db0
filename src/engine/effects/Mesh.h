#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Triangles in an object's own space.
struct MeshShape {
    static void Describe(Schema<MeshShape>& schema);

    std::vector<Vec2> vertices;
    /// Where each vertex lies in the picture, which repeats outside 0..1. Without any, the picture is laid on at its
    /// own size.
    std::vector<Vec2> uvs;
    /// Three vertex numbers for each triangle, in either winding.
    std::vector<int> triangles;
};

/// Draws triangles with its material's picture, or in its plain tint. Slanting edges are smooth, and meshes that meet
/// show no seam.
class Mesh : public Renderer {
public:
    static void Describe(Schema<Mesh>& schema);

    const MeshShape& Shape() const { return _shape; }
    /// Throws, and keeps the old shape, when the lists of the new one do not fit together.
    void SetShape(MeshShape shape);

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnValidate() override;

private:
    /// A side that only one triangle has, and that triangle's third vertex.
    struct RimEdge {
        int from, to, opposite;
    };

    void FindRim();
    void PlaceVertices(const Material& material);
    void AddFringe(const RimEdge& edge, float pixel);

    MeshShape _shape;
    std::vector<RimEdge> _rim;
    /// Kept between frames only to save allocating them.
    std::vector<Vertex> _drawnVertices;
    std::vector<std::uint32_t> _drawnIndices;
};

}  // namespace engine
