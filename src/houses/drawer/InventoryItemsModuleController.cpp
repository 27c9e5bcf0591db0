/*
 * Fills the drawer's list with one collapsable section for each pack that has an entry in the
 * asset cache, then opens them in order. Initialize rebuilds the sections and sets the progress
 * back to zero. The opening routine starts from there if the component is active, and otherwise
 * from OnEnable.
 */
#include "houses/drawer/InventoryItemsModuleController.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "houses/drawer/ClearContainer.h"
#include "houses/drawer/CollapsableItemController.h"
#include "houses/drawer/InventoryAssetPackSO.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InventoryItemsModuleController);

void InventoryItemsModuleController::Describe(Schema<InventoryItemsModuleController>& schema) {
    using Module = InventoryItemsModuleController;
    schema.Extends<Component>()
        .Required("contentParent", &Module::_contentParent)
        .Field("assetCache", &Module::_assetCache)
        .Required("collapsablePrefab", &Module::_collapsablePrefab)
        .Field("sectionsDelayTime", &Module::_sectionsDelayTime);
}

void InventoryItemsModuleController::Initialize(const EntriesByPack& packs) {
    ClearContainer(*_contentParent);
    _sections.clear();
    for (const auto& [pack, entries] : packs) {
        if (const Ref<InventoryAssetPackSO>* look = _assetCache.Find(pack)) {
            _sections.emplace_back(Instantiate(_collapsablePrefab, _contentParent))->Initialize(entries, **look);
        } else {
            Log::Error(
                "[InventoryItemModuleController] Trying to acces [{}] in the serialzied dicctionary data, but its not "
                "present. Add it to not skip data.",
                pack);
        }
    }
    // Must be zero before the restart below, or the routine would skip the first of the new
    // sections.
    _openedSections = 0;
    if (IsActiveAndEnabled()) _opening.Restart(*this, ShowAnimation());
}

void InventoryItemsModuleController::OnEnable() { _opening.Restart(*this, ShowAnimation()); }

Routine InventoryItemsModuleController::ShowAnimation() {
    // The sections know their heights only after the frame's layout.
    co_await EndOfFrame();
    while (_openedSections < _sections.size()) {
        // The count advances before the wait, so a restarted routine goes on with the next section
        // and doesn't open this one twice.
        const std::size_t index = _openedSections++;
        _sections[index]->UnCollapse();
        // The pauses grow with the index: at 0.1 they are 0, 0.1 and 0.2 seconds after the first
        // three sections.
        co_await Seconds(_sectionsDelayTime * static_cast<float>(index));
    }
}

}  // namespace mimsy
