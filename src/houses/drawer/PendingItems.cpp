/*
 * Keeps spawned items in order of age until a drag ends or newer ones push them out. Furniture is
 * also noted in a second list, which tells UnregisterPendingItem whose type to change back.
 */
#include "houses/drawer/PendingItems.h"

#include "engine/core/Log.h"
#include "houses/drawer/InventoryModel.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

void PendingItems::RegisterPendingItem(Ref<ItemView> item) {
    if (!item || std::ranges::count(_pendingItems, item) > 0) return;
    _pendingItems.push_back(item);
    if (item->ItemType() == ItemType::Furniture) {
        _furniturePendingItems.push_back(item);
        item->SetItemType(ItemType::Prop);
    }
    if (const auto input = item->InputHandler()) {
        // Unregistering also removes this subscription, so it serves for one drag.
        input->OnEndDrag.Subscribe(*this, [this, item] { UnregisterPendingItem(item); }, end_drag::kLetGo);
    }
    CheckSpawnItemsLimit();
}

void PendingItems::UnregisterPendingItem(Ref<ItemView> item) {
    std::erase(_pendingItems, item);
    const bool isFurniture = std::erase(_furniturePendingItems, item) > 0;
    if (!item) return;
    if (isFurniture) {
        item->SetItemType(ItemType::Furniture);
        // Once it is furniture again, it may be dragged in edit mode only, so outside that mode
        // dragging is switched off here.
        RefreshPendingDragStates(*item);
    }
    if (const auto input = item->InputHandler()) input->OnEndDrag.UnsubscribeAll(*this);
}

void PendingItems::CleanupPending() {
    for (const Ref<ItemView>& item : std::exchange(_pendingItems, {})) {
        if (item && item->InputHandler()) item->InputHandler()->OnEndDrag.UnsubscribeAll(*this);
    }
    _furniturePendingItems.clear();
}

void PendingItems::CheckSpawnItemsLimit() {
    // The new item is already counted: the tenth passes, and the eleventh pushes out the first.
    if (_pendingItems.size() <= kMaxPendingItems) return;
    const Ref<ItemView> oldest = _pendingItems.front();
    // It leaves the lists even if the checks below spare it, and gets its furniture type back.
    UnregisterPendingItem(oldest);

    // One that is in a child's hand, or that has been saved by some other way than a plain drop, is not litter.
    if (!oldest || !oldest->PersistencyDisabled()) return;
    if (oldest->InputHandler() && oldest->InputHandler()->IsDragging()) return;
    oldest->GetObject().Destroy();
}

void PendingItems::RefreshPendingDragStates(const ItemView& item) const {
    if (_model.EditActive() || !item.InputHandler()) return;
    item.InputHandler()->DisableDragging(true);
    Log::Warning("DISAAABLEE DRAGGINGG");
}

}  // namespace mimsy
