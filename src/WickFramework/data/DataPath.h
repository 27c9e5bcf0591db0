#pragma once

#include "engine/core/Enum.h"

namespace wick {

/// The save files; each is named after its value.
enum class DataPath {
    PlayerXP = 0,
    UserInfo = 1,
    Tutorial = 4,
    Currency = 5,
    Buildings = 6,
    Skills = 7,
    Items = 8,
    Characters = 9,
    Timers = 10,
};
ENGINE_ENUM(DataPath, PlayerXP, UserInfo, Tutorial, Currency, Buildings, Skills, Items, Characters, Timers);

}  // namespace wick
