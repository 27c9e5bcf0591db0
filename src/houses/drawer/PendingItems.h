#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace mimsy {

class InventoryModel;
class ItemView;

/// The items that taps on the drawer have spawned and that nobody has dragged yet. Only so many may wait: one more
/// removes the oldest. Furniture counts as a prop meanwhile, so that it can still be put down after edit mode has
/// ended.
class PendingItems : public engine::Entity {
public:
    static constexpr std::size_t kMaxPendingItems = 10;

    explicit PendingItems(const InventoryModel& model) : _model(model) {}

    void RegisterPendingItem(engine::Ref<ItemView> item);
    void UnregisterPendingItem(engine::Ref<ItemView> item);
    /// Forgets them all, and leaves them as they are.
    void CleanupPending();

private:
    void CheckSpawnItemsLimit();
    void RefreshPendingDragStates(const ItemView& item) const;

    const InventoryModel& _model;
    /// Oldest first.
    std::vector<engine::Ref<ItemView>> _pendingItems;
    std::vector<engine::Ref<ItemView>> _furniturePendingItems;
};

}  // namespace mimsy
