#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace mimsy {

class ItemModelData;
class ItemsLayoutModelData;
class RoomSurfaceModelData;

/// The drawer entries that every new player owns.
class DefaultInventorySO : public engine::Asset {
public:
    static constexpr std::string_view kResource = "UserInfo/Inventory Default Config 001";

    static void Describe(engine::Schema<DefaultInventorySO>& schema);

    std::vector<engine::Ref<ItemModelData>> items;
    std::vector<engine::Ref<ItemsLayoutModelData>> layouts;
    std::vector<engine::Ref<RoomSurfaceModelData>> surfaces;

protected:
    void OnLoaded() override;

private:
    /// Every entry under these content paths is given too.
    std::vector<std::string> _folders;
};

}  // namespace mimsy
