#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mimsy {

class BuildingControl;
class ItemModelData;
class ItemView;

/// The one way in which new items come into a house. They are not saved until they are first placed.
class ItemGeneratorManager {
public:
    using OnSpawned = std::function<void(engine::Ref<ItemView>)>;

    /// The item comes in a later frame. The callbacks belong to the house, so they must check whatever else they use.
    /// With `playMergeAnimation` it pops in, and `onComplete` gets it while it cannot be touched yet.
    static void GenerateItem(engine::Vec3 position, int roomID, engine::Ref<BuildingControl> house,
                             engine::Ref<ItemModelData> itemData, OnSpawned onComplete = {},
                             bool playMergeAnimation = false, std::function<void()> onFailure = {});

    /// The item pops in and hops aside, then bobs and sparkles until it is first dragged.
    static void CreateMergeAppearanceAnimation(ItemView& item, std::function<void()> onReady);
    /// The item pops in and hops aside, over everything else, and then `onHopped` runs.
    static void PopAndHop(ItemView& item, std::function<void()> onHopped);

    /// One step up, left, down or right: the first that stays `securityMargin` inside the view, or else left.
    static engine::Vec3 GetSafeOffsetPosition(engine::Vec3 originalPosition, float marginDistance,
                                              float securityMargin);
};

}  // namespace mimsy
