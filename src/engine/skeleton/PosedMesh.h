#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PosedPicture;

/// The shape of posed pictures, for fitting a collider to it: each picture's outline, as a fan of triangles.
struct PosedMesh {
    void Add(const PosedPicture& picture, const Affine& rigToWorld);

    std::vector<Vec2> vertices;  ///< In the world.
    std::vector<int> indices;    ///< Three a triangle.
};

}  // namespace engine
