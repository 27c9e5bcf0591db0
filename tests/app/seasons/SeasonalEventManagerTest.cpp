/*
 * Sets the device clock to dates on either side of each season's edges and asks which season is
 * current.
 */
#include "app/seasons/SeasonalEventManager.h"

#include "engine/platform/Device.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using SeasonalEventManagerTest = GameTest;

TEST_F(SeasonalEventManagerTest, SeasonsBeginAndEndOnTheirDays) {
    using enum SeasonalEventManager::SeasonalEvent;
    // Easter moves with the year, so two years are tried. Easter Sunday was 20 April in 2025, and
    // the season runs from 13 April, seven days before, to the end of 22 April, two days after. In
    // 2024 it fell on 31 March, which gives 24 March to 2 April.
    const std::pair<const char*, SeasonalEvent> kCases[] = {
        {"2026-01-06", CHRISTMAS},      {"2026-01-07", NONE},         {"2026-02-03T23:59", NONE},
        {"2026-02-04", VALENTINES},     {"2026-02-15", VALENTINES},   {"2026-02-16", NONE},
        {"2025-04-12T23:59", NONE},     {"2025-04-13", EASTER},       {"2025-04-22T23:59", EASTER},
        {"2025-04-23T12:00", NONE},     {"2024-03-24", EASTER},       {"2024-04-03T00:01", NONE},
        {"2026-06-09", NONE},           {"2026-06-10", SUMMER_START}, {"2026-07-31", SUMMER_START},
        {"2026-09-21", BACK_TO_SCHOOL}, {"2026-09-22", NONE},         {"2026-10-09", NONE},
        {"2026-10-10", HALLOWEEN},      {"2026-11-01", HALLOWEEN},    {"2026-11-02", NONE},
        {"2026-12-01", CHRISTMAS},
    };
    for (const auto& [date, season] : kCases) {
        engine::Use<engine::Device>().SetClock(*engine::DateTime::Parse(date));
        EXPECT_EQ(SeasonalEventManager::GetCurrentEvent(), season) << date;
    }
}

}  // namespace
}  // namespace mimsy
