/*
 * Joins an item to its house, its room and its saved record, and decides when it may be dragged.
 * InitializeItem comes first: it stores the house and room, adopts or files a record unless
 * persistence is disabled, and applies the current game mode. Later mode switches arrive through
 * the house's event.
 */
#include "houses/views/ItemView.h"

#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/views/ItemRenderingHandler.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ItemView);

void ItemView::Describe(Schema<ItemView>& schema) {
    schema.Extends<InteractiveView>()
        .Field("_itemModelData", &ItemView::_itemModelData)
        .Field("ItemType", &ItemView::_itemType)
        .Field("_placementType", &ItemView::_placementType)
        .Field("_customPivot", &ItemView::_customPivot)
        .Field("_blockBeeingDrageable", &ItemView::_blockBeeingDrageable)
        .Field("_useCharacterRotation", &ItemView::_useCharacterRotation)
        .Field("cooked", &ItemView::_cooked)
        .Shown("_uniqueSceneGUID", &ItemView::_uniqueSceneGUID)
        .Shown("_persistencyDisabled", &ItemView::_persistencyDisabled)
        .Operation("SaveCurrentState", &ItemView::SaveCurrentState);
}

// Defined here because the header only declares ItemPersistenceHandler, and a unique_ptr needs the
// whole type to delete it.
ItemView::ItemView() = default;
ItemView::~ItemView() = default;

void ItemView::CheckRequiredComponents() {
    if (!_itemModelData) Log::Info("Please link this prefab with its model data");
}

void ItemView::InitializeItem(int roomID, Ref<BuildingControl> house, const ItemSetup& setup) {
    // House and room are set before EnterSave, which reads both back.
    SetBuildingController(house);
    SetCurrentRoom(roomID);
    house->OnGameModeSwitch.Subscribe(*this, &ItemView::OnSwitchGameMode);

    // Made even when persistence is disabled, so PersistenceHandler() is not null from here on.
    _persistenceHandler = std::make_unique<ItemPersistenceHandler>();
    _persistencyDisabled = setup.disableItemPersistency;
    if (!_persistencyDisabled) EnterSave(setup);

    // The event tells only of later switches, so the mode the house is already in has to be
    // applied by hand.
    OnSwitchGameMode(house->IsDesignMode() ? GameMode::Design : GameMode::Play);
    _initialized = true;
}

void ItemView::EnterSave(const ItemSetup& setup) {
    const BuildingID house = GetBuildingController()->BuildingID();
    // An adopted record brings its own GUID and its state is applied to the item. A new record
    // takes the GUID the item already has, or a fresh one if it has none or the setup forces it.
    if (setup.placedItemData) {
        _persistenceHandler->SetLoadedData(house, CurrentRoom(), setup.placedItemData, GetObject());
        _uniqueSceneGUID = setup.placedItemData->ItemGUID;
        _persistenceHandler->ApplyStateFromItemData(*this);
    } else {
        _persistenceHandler->NewStateData(house, CurrentRoom(), GetObject(), GetSceneGUID(setup.forceNewGUID),
                                          _itemModelData, setup.autoSavePersistencyData);
    }
}

bool ItemView::IsInDesignMode() const { return GetBuildingController() && GetBuildingController()->IsDesignMode(); }

void ItemView::OnSwitchGameMode(GameMode newMode) {
    // An ordinary prop leaves here with its dragging untouched in both modes. Furniture and
    // blocked props go on, and are held fast in Play and freed in Design.
    if (IsProp() && !_blockBeeingDrageable) return;
    // Not through InputHandler(): an item that is switched off has not looked for its partners yet.
    GetComponent<ViewInputHandler>()->DisableDragging(newMode == GameMode::Play);
}

Ref<Object> ItemView::CustomPivot() const {
    // Each call puts the pivot back at a world depth of 0 and leaves its x and y alone.
    if (_customPivot) _customPivot->SetPosition(Vec3(Vec2(_customPivot->Position()), 0));
    return _customPivot;
}

Ref<ItemRenderingHandler> ItemView::GetRenderingHandler() const { return GetComponent<ItemRenderingHandler>(); }

Ref<ItemDropHandler> ItemView::GetItemDropHandler() const { return GetComponent<ItemDropHandler>(); }

// Not a plain getter: it makes and stores a GUID when there is none, and replaces the present one
// when forced.
const std::string& ItemView::GetSceneGUID(bool forceNewGUID) {
    if (forceNewGUID || _uniqueSceneGUID.empty()) _uniqueSceneGUID = NewGuid();
    return _uniqueSceneGUID;
}

void ItemView::SaveCurrentState() {
    // Before InitializeItem there is no handler, so an early call does nothing.
    if (_persistenceHandler && !_persistencyDisabled) _persistenceHandler->SaveCurrentState();
}

}  // namespace mimsy
