#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/save/HousePersistencyData.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace mimsy {

class BuildingControl;
class DeformableTiledQuad2D;
class ItemView;
class RoomSurfaceModelData;

/// One room of a house. At the first visit it saves the items that the scene put in it; from then on it throws those
/// away and furnishes itself from the save.
class RoomController : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using PlacedItems = HousePersistencyData::PlacedItems;
    using PlacedSurfaces = std::shared_ptr<HousePersistencyData::PlacedSurfaceData>;

    static void Describe(engine::Schema<RoomController>& schema);

    int RoomID() const { return _roomID; }
    /// NONE before `Initialize`.
    mimsy::BuildingID BuildingID() const;
    /// The parent of the room's items.
    Ref<engine::Object> ItemsContainer() const { return _itemsContainer; }

    /// Dresses the floor and walls and fills the room, over the next frames.
    void Initialize(Ref<BuildingControl> house, PlacedItems placedItems, PlacedSurfaces placedSurfaces,
                    std::function<void()> onComplete = {});
    /// Whether its items are in place.
    bool IsReady() const { return _isReady; }

    /// The active ones at any depth, a container before its contents. It walks the whole room.
    std::vector<Ref<ItemView>> GetItems() const;

    engine::Rect Bounds() const;
    bool IsWithinRoomBounds(engine::Vec2 position) const { return Bounds().Contains(position); }

    /// Only draws. Walls need both materials.
    void ApplyRoomMaterials(ItemPlacementZoneType zone, Ref<engine::Material> mainMaterial,
                            Ref<engine::Material> secondaryMaterial, engine::Vec2 baseTiling);

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    engine::Routine StartRoom(PlacedItems placedItems, PlacedSurfaces placedSurfaces, std::function<void()> onComplete);
    engine::Routine DressSurfaces(PlacedSurfaces placedSurfaces);
    engine::Routine InitializeLoadedItems(PlacedItems placedItems);
    void InitializeExistingItemsAsNew();

    Ref<engine::Object> _itemsContainer;
    std::vector<Ref<DeformableTiledQuad2D>> _floorSurfaces;
    std::vector<Ref<DeformableTiledQuad2D>> _mainWallSurfaces;
    std::vector<Ref<DeformableTiledQuad2D>> _secondaryWallSurfaces;
    Ref<RoomSurfaceModelData> _defaultWallSurface;
    Ref<RoomSurfaceModelData> _defaultFloorSurface;
    int _roomID = 0;
    Ref<BuildingControl> _buildingController;
    Ref<engine::Collider> _bounds;
    bool _isReady = false;
};

}  // namespace mimsy
