#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "houses/storage/Surface.h"

namespace mimsy {

class ItemView;

/// Makes an item hold props, which become its children. The surfaces that it hands out live as long as it does.
class ItemStorageHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ItemStorageHandler>& schema);

    /// The nearest line over or under the position, or failing that the nearest of all. Null when none can be reached.
    const Surface* GetClosestSurfaceBelow(engine::Vec3 position, bool byPassClosedSurfaces) const;
    /// Those that are not well above the position, nearest first.
    std::vector<const Surface*> GetAllSurfacesBelow(engine::Vec3 position, bool byPassClosedSurfaces) const;
    bool DoesItemFitOnSurface(engine::Vec3 itemPosition, float itemWidth, float itemHeight,
                              const Surface& surface) const;

    /// The caller makes the item a child.
    void AddItemView(engine::Ref<ItemView> item, bool triggerEvent);
    /// The item goes back to its room, and stays where it is.
    void RemoveFromStorage(engine::Ref<ItemView> item, bool fromDrag);
    const std::vector<engine::Ref<ItemView>>& StoredItems() const { return _storedItems; }

    /// Lists the children anew.
    void RefreshStoredItems(bool resetValues);
    /// Gives every stored item a surface and its place in the drawing order.
    void RefreshGroupVisibility();

protected:
    void OnStart() override;

private:
    std::vector<const Surface*> SurfacesByDistance(float y, bool byPassClosedSurfaces) const;
    const SurfaceGroup* GroupOf(const Surface* surface) const;

    std::vector<SurfaceGroup> _surfaceGroups;
    std::vector<engine::Ref<ItemView>> _storedItems;
};

}  // namespace mimsy
