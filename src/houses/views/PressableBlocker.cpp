/*
 * Forwards presses on one part of a view to that view's input handler, and refits the part's
 * polygon collider when the part reports a new mesh. Initialize sets up both: it stores the
 * parent, looks up the neighbouring components and subscribes to mesh changes.
 */
#include "houses/views/PressableBlocker.h"

#include "engine/physics/Colliders.h"
#include "engine/skeleton/SkeletonPart.h"
#include "houses/views/ColliderUtils.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PressableBlocker);

void PressableBlocker::Describe(Schema<PressableBlocker>& schema) {
    schema.Extends<Component>()
        .Field("_raycastTarget", &PressableBlocker::_raycastTarget)
        .Field("_recalculateColision", &PressableBlocker::_recalculateColision);
}

void PressableBlocker::Initialize(Ref<ViewInputHandler> parentInputHandler) {
    _parentInputHandler = parentInputHandler;
    _partRenderer = GetComponent<SkeletonPart>();
    _polygonCollider = GetComponent<PolygonCollider>();
    if (_partRenderer) _partRenderer->MeshChanged.Subscribe(*this, &PressableBlocker::OnMeshChanged);
}

void PressableBlocker::OnMeshChanged(SkeletonPart& part) {
    // The flag is read at every change, so clearing it keeps the collider in its latest shape
    // while the subscription stays in place.
    if (!_recalculateColision || !_polygonCollider) return;
    const PosedMesh mesh = part.Mesh();
    ColliderUtils::RecalculatePolygonCollider2D(*_polygonCollider, mesh.vertices, mesh.indices);
}

void PressableBlocker::OnPressDown() {
    if (_parentInputHandler) _parentInputHandler->OnPressDown();
}

void PressableBlocker::OnPressUp() {
    if (_parentInputHandler) _parentInputHandler->OnPressUp();
}

// Before Initialize, or without a SkeletonPart, layer and order both count as 0.
int PressableBlocker::LayerDepth() const { return _partRenderer ? static_cast<int>(_partRenderer->Layer()) : 0; }

int PressableBlocker::LayoutOrder() const { return _partRenderer ? _partRenderer->Order() : 0; }

}  // namespace mimsy
