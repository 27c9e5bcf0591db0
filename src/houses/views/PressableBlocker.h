#pragma once

#include "app/touch/IPressable.h"
#include "engine/scene/Component.h"

namespace engine {
class PolygonCollider;
class SkeletonPart;
}  // namespace engine

namespace mimsy {

class ViewInputHandler;

/// Lets a separately sorted part of a view's skeleton take presses for that view: the front of a bath, which hides the
/// bather. Its object has a SkeletonPart and a polygon collider, which it keeps in the part's shape.
class PressableBlocker : public engine::Component, public IPressableDown, public IPressableUp {
public:
    static void Describe(engine::Schema<PressableBlocker>& schema);

    /// It does nothing until the view's input handler has called this.
    void Initialize(engine::Ref<ViewInputHandler> parentInputHandler);

    void OnPressDown() override;
    void OnPressUp() override;

    bool RaycastTarget() const override { return _raycastTarget; }
    GlobalInputLayer GlobalGroup() const override { return GlobalInputLayer::Global; }
    int LayerDepth() const override;
    int LayoutOrder() const override;
    float YPosition() const override { return GetObject().Position().y; }
    engine::Ref<engine::Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<engine::Ref<IPressable>> ContainedPressables() const override { return {}; }

private:
    void OnMeshChanged(engine::SkeletonPart& part);

    bool _raycastTarget = true;
    bool _recalculateColision = true;

    engine::Ref<ViewInputHandler> _parentInputHandler;
    engine::Ref<engine::SkeletonPart> _partRenderer;
    engine::Ref<engine::PolygonCollider> _polygonCollider;
};

}  // namespace mimsy
