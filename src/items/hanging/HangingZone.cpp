/*
 * Matches items to anchors: TryAttachItem finds the nearest free one, has the item place itself
 * there, and then lists the item. No anchor stores whether it is taken; that is worked out from
 * the listed items' own AnchorPoint, so the list and the items' anchors must change together.
 */
#include "items/hanging/HangingZone.h"

#include <algorithm>
#include <limits>

#include "houses/views/ItemView.h"
#include "items/hanging/HangableItemBase.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HangingZone);

void HangingZone::Describe(Schema<HangingZone>& schema) {
    schema.Extends<Component>()
        .Required("anchorPoints", &HangingZone::_anchorPoints)
        .Shown("anchoredItems", &HangingZone::_anchoredItems);
}

Ref<mimsy::ItemView> HangingZone::ItemView() const { return GetComponent<mimsy::ItemView>(); }

std::vector<Ref<HangableItemBase>> HangingZone::AnchoredItems() const {
    std::vector<Ref<HangableItemBase>> living = _anchoredItems;
    // An item that has been destroyed leaves an empty reference behind, which callers must not
    // get.
    std::erase(living, nullptr);
    return living;
}

bool HangingZone::IsPointOccupied(const Object& point) const {
    return std::ranges::any_of(
        _anchoredItems, [&](const Ref<HangableItemBase>& item) { return item && item->AnchorPoint() == &point; });
}

Ref<Object> HangingZone::NearestFreeAnchor(Vec3 point) const {
    Ref<Object> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Object>& anchor : _anchorPoints) {
        if (!anchor || IsPointOccupied(*anchor)) continue;
        // Depth is left out, and squared lengths are compared, which gives the same order without
        // a root: an offset of (3, 4) counts as 25.
        const Vec2 offset = Vec2(anchor->Position()) - Vec2(point);
        // Strictly nearer, so that of two as near the first in the list wins.
        if (const float distance = glm::dot(offset, offset); distance < nearestDistance) {
            nearest = anchor;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool HangingZone::TryAttachItem(HangableItemBase& item, Vec3 point) {
    const auto self = ItemView();
    if (self && self->PersistencyDisabled()) return false;
    const Ref<Object> anchor = NearestFreeAnchor(point);
    // Refused before anything is changed, so the item keeps its parent and pose.
    if (!anchor) return false;
    item.AttachTo(*this, *anchor);
    std::erase(_anchoredItems, nullptr);
    _anchoredItems.push_back(&item);
    return true;
}

void HangingZone::DetachItem(HangableItemBase& item) { std::erase(_anchoredItems, Ref<HangableItemBase>(&item)); }

}  // namespace mimsy
