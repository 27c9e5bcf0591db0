#pragma once

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

namespace mimsy {

/// How the drawer shows the section of one pack.
class InventoryAssetPackSO : public engine::Asset {
public:
    static void Describe(engine::Schema<InventoryAssetPackSO>& schema);

    std::string ID;
    /// The section's title; `Asset::Name` gives the asset's.
    std::string Name;
    std::string Description;
    /// Beside the title, for those who cannot read it.
    engine::Ref<engine::Sprite> Emblem;
    engine::Color MainColor;
    /// Of the title and the arrow.
    engine::Color SecondaryColor;
    engine::Color ItemOutlineColor;
    engine::Color ItemBgColor;
};

}  // namespace mimsy
