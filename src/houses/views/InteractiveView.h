#pragma once

#include "app/catalogue/ItemPlacementZoneType.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace mimsy {

class BuildingControl;
class ViewDropHandler;
class ViewInputHandler;
class ViewRenderingHandler;

class ISorteable {
public:
    /// The layer that it is drawn on at the moment.
    virtual engine::SortingLayer SortingLayer() const = 0;
    virtual void SetSortingLayer(engine::SortingLayer layer) = 0;

protected:
    ~ISorteable() = default;
};

class IPlaceable {
public:
    virtual ItemPlacementZoneType GetPlacementType() const = 0;

protected:
    ~IPlaceable() = default;
};

/// Something that a child can drag about a house: an item or a character. Its object also carries a ViewInputHandler, a
/// ViewDropHandler, a ViewRenderingHandler, a sorting group and a polygon collider.
class InteractiveView : public engine::Component, public ISorteable, public IPlaceable {
public:
    static constexpr int kNoRoom = -1;

    static void Describe(engine::Schema<InteractiveView>& schema);

    engine::SortingLayer SortingLayer() const override { return _sortingLayer; }
    void SetSortingLayer(engine::SortingLayer layer) override { _sortingLayer = layer; }
    ItemPlacementZoneType GetPlacementType() const override { return ItemPlacementZoneType::Undefined; }
    /// A character is never in the way of something that is being put down.
    virtual bool IsCharacter() const { return false; }

    engine::Ref<ViewInputHandler> InputHandler() const { return _inputHandler; }
    engine::Ref<ViewDropHandler> DropHandler() const { return _dropHandler; }
    engine::Ref<ViewRenderingHandler> RenderingHandler() const { return _renderingHandler; }

    int CurrentRoom() const { return _currentRoom; }
    void SetCurrentRoom(int room) { _currentRoom = room; }
    engine::Ref<BuildingControl> GetBuildingController() const { return _buildingController; }
    void SetBuildingController(engine::Ref<BuildingControl> house) { _buildingController = house; }

    /// While set, the view is not placed at the end of a drag. The next drag clears it.
    void DisableDropBehaviour(bool disable);

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Holds the camera still. An override calls this too.
    virtual void OnBeginDrag();
    virtual void RefreshReferences();
    virtual void CheckRequiredComponents() {}

private:
    void SetDraggingListeners();
    void OnDrop();

    engine::SortingLayer _sortingLayer = engine::SortingLayer::ItemOrCharacter;
    engine::Ref<ViewDropHandler> _dropHandler;
    engine::Ref<ViewInputHandler> _inputHandler;
    engine::Ref<ViewRenderingHandler> _renderingHandler;
    int _currentRoom = kNoRoom;
    engine::Ref<BuildingControl> _buildingController;
};

}  // namespace mimsy
