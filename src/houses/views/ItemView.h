#pragma once

#include <memory>
#include <string>

#include "app/catalogue/GameMode.h"
#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/ItemType.h"
#include "houses/views/InteractiveView.h"

namespace mimsy {

class ItemDropHandler;
class ItemPersistenceHandler;
class ItemRenderingHandler;
struct PlacedItemData;

/// How an item enters the save when it joins a house.
struct ItemSetup {
    /// The record to adopt and apply. Without one, a new record is filed.
    std::shared_ptr<PlacedItemData> placedItemData;
    /// No GUID and no record until it is first put down.
    bool disableItemPersistency = false;
    bool forceNewGUID = false;
    /// Whether a new record is written to disk at once.
    bool autoSavePersistencyData = true;
};

/// A piece of furniture or a prop in a house. It ties the object to its catalogue definition, its room and its saved
/// record, and lets furniture be dragged only in Design mode.
class ItemView : public InteractiveView {
public:
    static void Describe(engine::Schema<ItemView>& schema);

    ItemView();
    ~ItemView() override;

    /// Once for each item, before it is touched.
    void InitializeItem(int roomID, engine::Ref<BuildingControl> house, const ItemSetup& setup = {});
    bool IsInitialized() const { return _initialized; }

    engine::Ref<mimsy::ItemModelData> ItemModelData() const { return _itemModelData; }
    ItemPlacementZoneType GetPlacementType() const override { return _placementType; }
    mimsy::ItemType ItemType() const { return _itemType; }
    /// The drop strategy stays the one that the item was created with.
    void SetItemType(mimsy::ItemType type) { _itemType = type; }
    bool IsProp() const { return _itemType == mimsy::ItemType::Prop; }
    /// A prop that, like furniture, moves only in Design mode.
    bool BlockBeeingDrageable() const { return _blockBeeingDrageable; }
    void SetBlockBeeingDrageable(bool block) { _blockBeeingDrageable = block; }
    bool IsInDesignMode() const;
    void OnSwitchGameMode(GameMode newMode);

    /// Where it is held or hung; may be empty.
    engine::Ref<engine::Object> CustomPivot() const;
    bool UseCharacterRotation() const { return _useCharacterRotation; }
    bool IsCooked() const { return _cooked; }
    void SetCooked(bool cooked) { _cooked = cooked; }

    engine::Ref<ItemRenderingHandler> GetRenderingHandler() const;
    engine::Ref<ItemDropHandler> GetItemDropHandler() const;

    /// Changes with every placement.
    const std::string& UniqueSceneGUID() const { return _uniqueSceneGUID; }
    void SetUniqueSceneGUID(std::string guid) { _uniqueSceneGUID = std::move(guid); }
    const std::string& GetSceneGUID(bool forceNewGUID = false);
    const std::string& NewSceneGUID() { return GetSceneGUID(true); }

    /// Null until the item is initialised.
    ItemPersistenceHandler* PersistenceHandler() const { return _persistenceHandler.get(); }
    /// True of a spawned item until it is first put down.
    bool PersistencyDisabled() const { return _persistencyDisabled; }
    void SetPersistencyDisabled(bool disabled) { _persistencyDisabled = disabled; }
    /// Rewrites its record and the file, unless persistence is disabled.
    void SaveCurrentState();

protected:
    void CheckRequiredComponents() override;

private:
    void EnterSave(const ItemSetup& setup);

    engine::Ref<mimsy::ItemModelData> _itemModelData;
    mimsy::ItemType _itemType = mimsy::ItemType::Furniture;
    ItemPlacementZoneType _placementType = ItemPlacementZoneType::Floor;
    engine::Ref<engine::Object> _customPivot;
    bool _blockBeeingDrageable = false;
    bool _useCharacterRotation = true;

    std::unique_ptr<ItemPersistenceHandler> _persistenceHandler;
    std::string _uniqueSceneGUID;
    bool _initialized = false;
    bool _persistencyDisabled = false;
    bool _cooked = false;
};

}  // namespace mimsy
