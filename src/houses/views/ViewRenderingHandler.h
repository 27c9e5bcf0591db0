#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {
class SortingGroup;
}

namespace mimsy {

class ISorteable;
class OutlineHandler;
class ViewInputHandler;

/// Decides where a view sorts (on its own layer, inside a container, or over everything while dragged), and shows its
/// outline and its interaction effect.
class ViewRenderingHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ViewRenderingHandler>& schema);

    /// Finds its partners and remembers the view's present layer, scale and rotation as its own.
    virtual void Validate() { RefreshReferences(); }

    /// The layer that the view returns to.
    engine::SortingLayer OriginalLayer() const { return _originalLayer; }
    void RememberLayer(engine::SortingLayer layer) { _originalLayer = layer; }
    engine::Vec3 OriginalScale() const { return _originalScale; }
    engine::Quat OriginalRotation() const { return _originalRotation; }

    void SetDraggingState(bool enabled);
    void SetDraggingLayer();
    /// Also resets the order.
    void SetOriginalLayer();
    void SetAsChildrenView() { MoveToLayer(engine::SortingLayer::ChildView); }
    void SetAsSubChildrenView() { MoveToLayer(engine::SortingLayer::SubChildView); }

    int SortingOrder() const;
    void SetSortingOrder(int order);
    void ResetSortingOrder() { SetSortingOrder(0); }

    void EnableOutline(bool enable);
    /// Beware that `false` switches the outline on, unless the view is being dragged.
    void OverrideOutlineDisable(bool disabled);
    void SetOutlineColorByDropState(bool isDroppable);

    /// Shows that something being dragged could be given to this view. Showing twice shows one effect.
    virtual void ShowInteractionFeedback(bool enable);
    void InitializeFXs();

protected:
    void OnCreate() override;
    virtual void RefreshReferences();

private:
    void SetDraggingListeners();
    engine::Routine EnterDraggingState();
    void MoveToLayer(engine::SortingLayer layer);

    engine::Ref<engine::Object> _interactionFX;

    engine::Ref<ISorteable> _sorteableView;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<ViewInputHandler> _inputHandler;
    engine::Ref<OutlineHandler> _outlineHandler;
    engine::Ref<engine::Object> _instancedInteractionFX;

    engine::SortingLayer _originalLayer = engine::SortingLayer::Default;
    engine::Vec3 _originalScale{1, 1, 1};
    engine::Quat _originalRotation{1, 0, 0, 0};
    engine::Vec2 _itemCenter;
    bool _isBeingDragged = false;
    bool _outlineDisabled = false;
};

}  // namespace mimsy
