#pragma once

#include <string_view>

#include "engine/core/Enum.h"

namespace mimsy {

/// A building of the town, and the key of its house record. The numbers and the names are in players' saves.
enum class BuildingID {
    NONE = -1,
    HOME = 0,
    CUSTARDO = 1,
    MIMSY = 2,
    VEXIE = 3,
    CHRISTMAS = 4,
    ARCADE = 100,
    SUPERMARKET = 101,
    DEFAULT_1 = 201,
    DEFAULT_2 = 202,
    DEFAULT_3 = 203,
};
ENGINE_ENUM(BuildingID, NONE, HOME, CUSTARDO, MIMSY, VEXIE, CHRISTMAS, ARCADE, SUPERMARKET, DEFAULT_1, DEFAULT_2,
            DEFAULT_3);

constexpr std::string_view SavedName(BuildingID) { return "BuildingID"; }

/// The rooms of a house are numbered from 0.
constexpr int kRoomsPerHouse = 5;

}  // namespace mimsy
