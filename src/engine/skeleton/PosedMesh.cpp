/*
 * Appends the outlines of posed pictures to one list of world-space triangles, so several pictures
 * can share a mesh.
 */
#include "engine/skeleton/PosedMesh.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/Pose.h"

namespace engine {

void PosedMesh::Add(const PosedPicture& picture, const Affine& rigToWorld) {
    const Affine toWorld = rigToWorld * picture.toRig;
    for (const std::vector<Vec2>& polygon : picture.sprite->Outline()) {
        const int first = static_cast<int>(vertices.size());
        for (const Vec2& point : polygon) vertices.push_back(toWorld.Point(point));
        // Fans from the polygon's first point: with first = 8, four points give 8, 9, 10 and 8,
        // 10, 11. Fewer than three points give no triangle.
        for (int i = 2; i < std::ssize(polygon); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace engine
