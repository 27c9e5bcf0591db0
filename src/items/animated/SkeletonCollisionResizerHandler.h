#pragma once

#include <vector>

#include "engine/physics/Figure.h"
#include "engine/scene/Component.h"

namespace engine {
class PolygonCollider;
class Renderer;
}  // namespace engine

namespace mimsy {

/// Fits an item's touch outline round its skeleton as it is posed, so that an open door can be touched.
class SkeletonCollisionResizerHandler : public engine::Component {
public:
    static void Describe(engine::Schema<SkeletonCollisionResizerHandler>& schema);

    void SaveOriginalCollider();
    /// Makes the outline the convex hull of the parts.
    void RecalculateCollider();
    void RestoreOriginalCollider();

protected:
    void OnCreate() override;

private:
    engine::Points CollectPoints() const;

    /// By default its object's.
    engine::Ref<engine::PolygonCollider> _polygonCollider;
    /// Skeletons, or parts of one.
    std::vector<engine::Ref<engine::Renderer>> _partsToInclude;
    std::vector<engine::Points> _originalPaths;
};

}  // namespace mimsy
