#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace mimsy {

class ItemModelData;
struct EntrySaveData;

/// What one tile of the drawer stands for.
struct InventoryEntryData {
    enum class ModelType { ITEM, SURFACE, NONE };

    /// NONE for anything but an item's or a surface's definition.
    static ModelType ConvertType(const engine::Entity* definition);
    static std::vector<InventoryEntryData> ToEntryDataList(const std::vector<engine::Ref<ItemModelData>>& items);

    /// The player's record of it. Null when she was never given it.
    EntrySaveData* Owned() const;

    std::string ID;
    ModelType ItemType = ModelType::NONE;
    engine::Ref<engine::Sprite> Image;
};

/// The same for a layout.
EntrySaveData* OwnedLayout(const std::string& id);

}  // namespace mimsy
