#include "houses/dropping/ItemDropHandler.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "houses/drawer/ItemUIBin.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/dropping/RisingDropStrategies.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// Stored items are children, so this takes in all that is stacked on the item too.
float TopOf(const ItemView& item) {
    float top = item.GetObject().Position().y;
    for (const auto& collider : item.GetComponentsInDescendants<Collider>())
        top = std::max(top, collider->Bounds().max.y);
    return top;
}

/// A stored item belongs to the room of its container, even where a table reaches into the next one: a room is
/// restored by itself, and looks for containers only among its own items.
std::optional<int> RoomOf(const ItemView& item) {
    const auto holder = item.GetObject().Parent();
    if (const auto container = holder ? holder->GetComponent<ItemView>() : nullptr) return container->CurrentRoom();
    const auto room = item.GetBuildingController()->GetRoomAtPosition(item.GetObject().Position());
    return room ? std::optional(room->RoomID()) : std::nullopt;
}

}  // namespace

ENGINE_REGISTER(ItemDropHandler);

void ItemDropHandler::Describe(Schema<ItemDropHandler>& schema) {
    schema.Extends<ViewDropHandler>()
        .Field("_customDropStrategy", &ItemDropHandler::_customDropStrategy)
        .Field("_deleteSFX", &ItemDropHandler::_deleteSFX)
        .Shown("CurrentStorageHandler", &ItemDropHandler::_currentStorageHandler);
}

std::unique_ptr<IDropStrategy> ItemDropHandler::CreateDropStrategy() {
    switch (_customDropStrategy) {
        case CustomDropStrategy::FLOATING: return std::make_unique<FloatingPropDropStrategy>(*this);
        case CustomDropStrategy::CEIL_LAMP: return std::make_unique<CeilLampPropDropStrategy>(*this);
        case CustomDropStrategy::NONE: break;
    }
    if (IsProp()) return std::make_unique<PropDropStrategy>(*this);
    return std::make_unique<FurnitureDropStrategy>(*this);
}

void ItemDropHandler::OnDestroy() { HoverOver(nullptr); }

void ItemDropHandler::CheckPlacement() {
    // Only a finger can bin an item, not a character or an appliance that puts it down.
    if (InputHandler()->IsDragging()) HoverOver(ItemUIBin::At(InputHandler()->PointerPosition()));
    ViewDropHandler::CheckPlacement();
    if (CanBePlaced() && !_currentStorageHandler) _previousStorageHandler = nullptr;
}

void ItemDropHandler::HoverOver(Ref<ItemUIBin> bin) {
    if (bin == _hoveredBin) return;
    if (_hoveredBin) _hoveredBin->SetHovered(false);
    _hoveredBin = bin;
    if (_hoveredBin) _hoveredBin->SetHovered(true);

    // The bin is near the edge of the screen, where the house would slide away under the item.
    const auto house = View() ? View()->GetBuildingController() : nullptr;
    if (house && !house->IsBeingDestroyed()) house->EnableEdgeScroll(!bin);
}

void ItemDropHandler::OnDrop() { _hoveredBin ? ThrowIntoBin() : ViewDropHandler::OnDrop(); }

void ItemDropHandler::ThrowIntoBin() {
    HoverOver(nullptr);
    RemoveWithContents(*ItemView());
    GetObject().Destroy();
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_deleteSFX);
}

void ItemDropHandler::OnPlacementFinished() {
    HoverOver(nullptr);
    // An item that was used up as it landed has lost its record, and must not get a new one.
    if (IsBeingDestroyed()) return;

    if (const auto room = RoomOf(*ItemView())) {
        if (GetComponent<ItemStorageHandler>()) {
            Log::Info("Item '{}' has an ItemStorageHandler and it's modifying persistency in every child.",
                      GetObject().Name());
        }
        FileWithContents(*ItemView(), *room);
    } else {
        Log::Info("Item dropped in a null or unchanged room.");
        ItemView()->SaveCurrentState();
    }
}

void ItemDropHandler::OnPlacementFail() {
    RemoveWithContents(*ItemView());
    ViewDropHandler::OnPlacementFail();
}

bool ItemDropHandler::MayOverlap(const Collider& other) const {
    const auto holder = other.GetObject().Parent();
    const bool liesInStorage = holder && holder->GetComponentInAncestors<ItemStorageHandler>();
    return (liesInStorage && !IsProp()) || ViewDropHandler::MayOverlap(other);
}

Ref<ItemView> ItemDropHandler::ItemView() const { return GetComponent<mimsy::ItemView>(); }

bool ItemDropHandler::IsProp() const { return ItemView() && ItemView()->IsProp(); }

float ItemDropHandler::ItemHeight() const {
    if (!PlacementCollider()) return 0;
    const Rect footprint = PlacementCollider()->Bounds();
    float top = footprint.max.y;
    if (const auto storage = GetComponent<ItemStorageHandler>()) {
        for (const auto& item : storage->StoredItems()) {
            if (item) top = std::max(top, TopOf(*item));
        }
    }
    return top - footprint.min.y;
}

PropDropStrategy* ItemDropHandler::GetPropDropStrategy() const {
    return dynamic_cast<PropDropStrategy*>(DropStrategy());
}

void ItemDropHandler::SetCurrentStorageHandler(Ref<ItemStorageHandler> storage, const Surface* surface) {
    _currentStorageHandler = storage;
    _currentSurface = surface;
    if (storage) _previousStorageHandler = storage;
}

void ItemDropHandler::LeaveStorage() {
    if (_currentStorageHandler) _currentStorageHandler->RemoveFromStorage(ItemView(), true);
    SetCurrentStorageHandler(nullptr);
}

}  // namespace mimsy
