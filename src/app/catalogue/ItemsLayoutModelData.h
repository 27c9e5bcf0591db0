#pragma once

#include <string>

#include "app/catalogue/AssetPack.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetLink.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace mimsy {

/// A whole furnished room that the drawer offers.
class ItemsLayoutModelData : public engine::Asset {
public:
    static void Describe(engine::Schema<ItemsLayoutModelData>& schema);

    std::string ID;
    /// The layout's own name; `Asset::Name` gives the asset's.
    std::string Name;
    engine::Ref<engine::Sprite> Icon;
    /// Its root carries a `PremadeItemLayout`.
    engine::AssetLink<engine::Object> Prefab;
    bool IsStarterLayout = false;
    AssetPack preferedAssetPack = AssetPack::COMMON;
};

}  // namespace mimsy
