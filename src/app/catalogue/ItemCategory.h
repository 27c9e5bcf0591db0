#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

namespace mimsy {

class ItemModelData;
class ItemsLayoutModelData;
class RoomSurfaceModelData;

/// A tab of the drawer's second row, with the entries that it lists.
class ItemSubCategory : public engine::Asset {
public:
    static void Describe(engine::Schema<ItemSubCategory>& schema);

    std::string ID;
    std::string Name;
    engine::Ref<engine::Sprite> Icon;
    std::vector<engine::Ref<ItemModelData>> Items;
    std::vector<engine::Ref<ItemsLayoutModelData>> ItemLayouts;
    std::vector<engine::Ref<RoomSurfaceModelData>> SurfaceMateruals;

protected:
    void OnLoaded() override;

private:
    /// Every entry under these content paths is listed too, so that a new one needs no line here.
    std::vector<std::string> _folders;
};

/// A tab of the drawer's first row. The drawer shows those whose resource name begins with "ItemCategories/".
class ItemCategory : public engine::Asset {
public:
    static void Describe(engine::Schema<ItemCategory>& schema);

    std::string ID;
    std::string Name;
    engine::Ref<engine::Sprite> Icon;
    bool IsFixed = false;
    std::vector<engine::Ref<ItemSubCategory>> SubCategories;
};

}  // namespace mimsy
