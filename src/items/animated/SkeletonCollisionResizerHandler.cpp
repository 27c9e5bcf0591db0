/*
 * Rebuilds an item's touch outline from the posed meshes of chosen skeleton parts. The collider's
 * paths are saved on creation, before any refit can replace them, and can be put back later. A
 * refit gathers the vertices in the object's local space and reduces them to a convex hull; if it
 * can't form a polygon it leaves the current outline alone.
 */
#include "items/animated/SkeletonCollisionResizerHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonPart.h"
#include "houses/views/ColliderUtils.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr std::size_t kTriangle = 3;

// Any renderer that is neither a Skeleton nor a SkeletonPart yields an empty mesh, and so adds no
// points.
PosedMesh MeshOf(const Ref<Renderer>& renderer) {
    if (const auto whole = renderer.As<Skeleton>()) return whole->Mesh();
    if (const auto part = renderer.As<SkeletonPart>()) return part->Mesh();
    return {};
}

}  // namespace

ENGINE_REGISTER(SkeletonCollisionResizerHandler);

void SkeletonCollisionResizerHandler::Describe(Schema<SkeletonCollisionResizerHandler>& schema) {
    schema.Extends<Component>()
        .Field("polygonCollider", &SkeletonCollisionResizerHandler::_polygonCollider, kOrOwn)
        .Field("partsToInclude", &SkeletonCollisionResizerHandler::_partsToInclude)
        .Operation("RecalculateCollider", &SkeletonCollisionResizerHandler::RecalculateCollider)
        .Operation("RestoreOriginalCollider", &SkeletonCollisionResizerHandler::RestoreOriginalCollider);
}

void SkeletonCollisionResizerHandler::OnCreate() { SaveOriginalCollider(); }

// Calling this again after a refit would make the fitted outline the one that is restored.
void SkeletonCollisionResizerHandler::SaveOriginalCollider() { _originalPaths = _polygonCollider->Paths(); }

void SkeletonCollisionResizerHandler::RecalculateCollider() {
    // Shut away in a cupboard it has no size, and an outline taken now could never be touched again.
    if (GetObject().ToWorld().Determinant() == 0) return;

    Points points = CollectPoints();
    // Three points already make a triangle, so the hull is taken only from four upwards.
    if (points.size() > kTriangle) points = ColliderUtils::ConvexHull(std::move(points));
    // Tested after the hull, which can hold fewer points than went into it.
    if (points.size() < kTriangle) return Log::Warning("Not enough points to form a polygon.");
    _polygonCollider->SetPath(std::move(points));
}

void SkeletonCollisionResizerHandler::RestoreOriginalCollider() {
    if (_originalPaths.empty()) return Log::Warning("No original collider paths saved.");
    _polygonCollider->SetPaths(_originalPaths);
}

Points SkeletonCollisionResizerHandler::CollectPoints() const {
    Points points;
    for (const auto& part : _partsToInclude) {
        // Brought into this object's space, so that the outline goes with the object when it
        // moves.
        for (const Vec2& vertex : MeshOf(part).vertices) points.push_back(GetObject().PointToLocal(vertex));
    }
    return points;
}

}  // namespace mimsy
