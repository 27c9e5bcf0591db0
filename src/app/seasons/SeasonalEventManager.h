#pragma once

#include "engine/core/Enum.h"
#include "engine/platform/DateTime.h"

namespace mimsy {

/// The calendar of festivals. It reads the device's local clock on every call and stores nothing.
class SeasonalEventManager {
public:
    enum class SeasonalEvent { NONE, VALENTINES, EASTER, SUMMER_START, BACK_TO_SCHOOL, HALLOWEEN, CHRISTMAS };

    static SeasonalEvent GetCurrentEvent() { return GetRealEvent(); }
    static SeasonalEvent GetRealEvent();

    /// From the Sunday before Easter to the midnight that starts the Wednesday after it, both included.
    static bool IsEasterPeriod(engine::DateTime date);
    static engine::DateTime GetEasterSunday(int year);
};

using SeasonalEvent = SeasonalEventManager::SeasonalEvent;
ENGINE_ENUM(SeasonalEvent, NONE, VALENTINES, EASTER, SUMMER_START, BACK_TO_SCHOOL, HALLOWEEN, CHRISTMAS);

}  // namespace mimsy
