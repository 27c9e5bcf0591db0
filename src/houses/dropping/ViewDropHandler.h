#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/SortingLayer.h"
#include "houses/dropping/IDropStrategy.h"

namespace engine {
class PolygonCollider;
}

namespace mimsy {

class DefaultDropStrategy;
class InteractiveView;
class ItemCollisionMatrix;
class PlacementZone;
class ViewInputHandler;
class ViewRenderingHandler;

/// Judges in every frame of a drag whether its view could be put down, colours the outline to say so, and hands the
/// drop to its strategy. It also answers the strategy's questions about what is in the way.
class ViewDropHandler : public engine::Component {
public:
    /// The placement ray starts this far above the view's pivot.
    static constexpr float kRaycastHeightOffset = 0.2f;

    static void Describe(engine::Schema<ViewDropHandler>& schema);

    // The steps of a drag.

    virtual void OnBeginDrag();
    virtual void CheckPlacement();
    virtual void OnEndDrag() {}
    virtual void OnDrop();
    /// Puts the view down from where it is, as if a finger had lifted it and let go.
    void PutDownAfresh();

    // What the strategy reports.

    virtual void CanPlace() { OnCanPlace.Raise(); }
    virtual void CannotPlace() { OnCannotPlace.Raise(); }
    /// The view has come to rest.
    virtual void OnPlacementFinished() {}
    /// There is nowhere to put the view: it is destroyed.
    virtual void OnPlacementFail();

    virtual bool IsOverlappingWithOtherView() const;
    bool IsOverlappingWithSpecificLayer(engine::SortingLayer layer) const;
    virtual bool IsValidZone(const PlacementZone& zone) const;
    engine::Ref<PlacementZone> GetZoneUnderCharacter() const;
    /// Nudges the view towards the inside of the zone, by half a unit at most.
    void EnsureFullyInside(engine::Ref<PlacementZone> zone);
    /// Re-parents the view to the room at its position, unless that is its `CurrentRoom`, which is left as it is.
    void MoveToRoomByPosition();

    /// While set, OnDrop does nothing. The next drag clears it.
    bool BehaviourDisabled() const { return _behaviourDisabled; }
    void SetBehaviourDisabled(bool disabled) { _behaviourDisabled = disabled; }
    /// One drop can reach several receivers, such as a bin, an appliance and a character. The first one has it.
    bool IsTaken() const { return IsBeingDestroyed() || _behaviourDisabled; }
    /// As of the last CheckPlacement.
    bool CanBePlaced() const { return _canBePlaced; }
    /// Where the drag began, and then each place that the strategy accepted.
    const std::optional<engine::Vec3>& LastValidatedPlacement() const { return _lastValidatedPlacement; }
    void SetLastValidatedPlacement(std::optional<engine::Vec3> place) { _lastValidatedPlacement = place; }

    /// Null until the object was first active.
    DefaultDropStrategy* DropStrategy() const;
    engine::Ref<InteractiveView> View() const { return _interactiveView; }
    engine::Ref<ViewInputHandler> InputHandler() const { return _inputHandler; }
    engine::Ref<ViewRenderingHandler> RenderHandler() const { return _renderHandler; }
    /// The footprint that content named; may be empty. A view without one is in nobody's way on another layer.
    engine::Ref<engine::Collider> PlacementCollider() const { return _placementCollider; }
    /// What must fit into a zone: the footprint, else another solid collider, else the touch outline.
    engine::Ref<engine::Collider> BoundsCollider() const { return _boundsCollider; }
    /// The touch outline, and the box round it.
    engine::Ref<engine::PolygonCollider> InputBoundsCollider() const { return _polyCollider; }
    engine::Rect ItemBounds() const;

    engine::Event<> OnCanPlace;
    engine::Event<> OnCannotPlace;
    /// At the end of the strategy's move, after OnPlacementFinished.
    engine::Event<> OnLanded;

protected:
    void OnCreate() override;
    virtual void RefreshReferences();
    /// For a place that is known to be good without asking the strategy.
    void SetCanBePlaced(bool can) { _canBePlaced = can; }
    /// Runs at creation, after the partners were found and before this class subscribes to the input handler.
    virtual std::unique_ptr<IDropStrategy> CreateDropStrategy();
    /// Lets a subclass excuse more of what its view overlaps.
    virtual bool MayOverlap(const engine::Collider& other) const;

private:
    engine::Ref<engine::Collider> ResolveBoundsCollider() const;
    void SetDraggingListeners();
    std::vector<engine::Ref<engine::Collider>> Obstacles() const;
    bool IsNeverInTheWay(const engine::Collider& other) const;

    engine::Ref<engine::Collider> _placementCollider;
    engine::Ref<ItemCollisionMatrix> _collisionMatrix;
    engine::physics::Filter _overlapFilter;
    engine::physics::Filter _groundMask;
    float _insideSkin = 0.02f;
    float _maxInsideNudge = 0.5f;

    engine::Ref<InteractiveView> _interactiveView;
    engine::Ref<ViewRenderingHandler> _renderHandler;
    engine::Ref<ViewInputHandler> _inputHandler;
    engine::Ref<engine::Collider> _boundsCollider;
    engine::Ref<engine::PolygonCollider> _polyCollider;
    std::unique_ptr<IDropStrategy> _dropStrategy;

    std::optional<engine::Vec3> _lastValidatedPlacement;
    bool _canBePlaced = false;
    bool _behaviourDisabled = false;
};

}  // namespace mimsy
