#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mimsy {

class HangableItemBase;
class ItemView;

/// The hooks of an item that things hang on: a rack of kitchen tools, a row of pegs for towels. Each anchor takes one
/// item, which then hangs inside this item and moves with it. Being inside it, what hangs is filed again with it, in
/// the same write, whenever it is put down: so its record names the hook by the GUID that the hook has just been given.
class HangingZone : public engine::Component {
public:
    static void Describe(engine::Schema<HangingZone>& schema);

    /// Hangs the item on the free anchor nearest to the point (of two as near, the first); false when all are taken,
    /// or when this item has never been put down, since it would not be there at the next visit.
    bool TryAttachItem(HangableItemBase& item, engine::Vec3 point);
    /// The anchor is free again at once.
    void DetachItem(HangableItemBase& item);
    bool IsPointOccupied(const engine::Object& point) const;

    /// Its own item, looked up each time.
    engine::Ref<mimsy::ItemView> ItemView() const;
    const std::vector<engine::Ref<engine::Object>>& AnchorPoints() const { return _anchorPoints; }
    /// Those that hang on it now.
    std::vector<engine::Ref<HangableItemBase>> AnchoredItems() const;

private:
    engine::Ref<engine::Object> NearestFreeAnchor(engine::Vec3 point) const;

    std::vector<engine::Ref<engine::Object>> _anchorPoints;
    std::vector<engine::Ref<HangableItemBase>> _anchoredItems;
};

}  // namespace mimsy
