#pragma once

#include "app/catalogue/AssetPack.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "houses/drawer/InventoryEntryData.h"

namespace mimsy {

class CollapsableItemController;
class InventoryAssetPackSO;

/// Builds the drawer's list, a section for each pack, and opens the sections one after another once it is on screen.
class InventoryItemsModuleController : public engine::Component {
public:
    using EntriesByPack = engine::OrderedMap<AssetPack, std::vector<InventoryEntryData>>;

    static void Describe(engine::Schema<InventoryItemsModuleController>& schema);

    /// Replaces all sections. A pack that has no look is left out, with an error.
    void Initialize(const EntriesByPack& packs);

protected:
    void OnEnable() override;

private:
    engine::Routine ShowAnimation();

    engine::Ref<engine::Object> _contentParent;
    engine::OrderedMap<AssetPack, engine::Ref<InventoryAssetPackSO>> _assetCache;
    engine::Ref<CollapsableItemController> _collapsablePrefab;
    float _sectionsDelayTime = 0.1f;

    std::vector<engine::Ref<CollapsableItemController>> _sections;
    /// How far the opening has come. It goes on from here when the drawer was hidden meanwhile.
    std::size_t _openedSections = 0;
    engine::RoutineSlot _opening;
};

}  // namespace mimsy
