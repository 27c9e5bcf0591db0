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

/// One kind of item. With the label "ItemSO" it is in the catalogue, and only then can it come back from a save.
class ItemModelData : public engine::Asset {
public:
    static void Describe(engine::Schema<ItemModelData>& schema);

    /// It is in players' saves, so it must never change.
    std::string ID;
    engine::AssetLink<engine::Object> Prefab;
    engine::Ref<engine::Sprite> Icon;
    AssetPack preferedAssetPack = AssetPack::COMMON;
};

/// Names a kind of item without holding its definition.
struct ItemRuntimeData {
    std::string ID;
};

}  // namespace mimsy
