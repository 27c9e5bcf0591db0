#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// The section of the drawer under which an entry is shown.
enum class AssetPack {
    COMMON,
    SET_1_DEFAULT,
    SET_2_MIMSY,
    SET_3_VEXIE,
    SET_4_CHRISTMAS,
    SET_5_CUSTARDO,
    HOMEDESIGNERKIT
};
ENGINE_ENUM(AssetPack, COMMON, SET_1_DEFAULT, SET_2_MIMSY, SET_3_VEXIE, SET_4_CHRISTMAS, SET_5_CUSTARDO,
            HOMEDESIGNERKIT);

}  // namespace mimsy
