/*
 * Works out which festival the local date falls in. GetRealEvent tries Easter first, whose Sunday
 * GetEasterSunday computes for the year, then goes through a table of fixed dates, and answers
 * NONE when neither matches.
 */
#include "app/seasons/SeasonalEventManager.h"

#include "engine/platform/Device.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kDaysBeforeEaster = 7;
constexpr int kDaysAfterEaster = 3;

struct FixedSeason {
    int month;
    int firstDay;
    int lastDay;
    SeasonalEvent event;
};

// A row must lie within one month, since the lookup compares days only inside a matching month. A
// season that crosses a month's end takes two rows, as Christmas does in December and January.
constexpr FixedSeason kFixedSeasons[] = {
    {1, 1, 6, SeasonalEvent::CHRISTMAS},       {2, 4, 15, SeasonalEvent::VALENTINES},
    {6, 10, 30, SeasonalEvent::SUMMER_START},  {7, 1, 31, SeasonalEvent::SUMMER_START},
    {9, 1, 21, SeasonalEvent::BACK_TO_SCHOOL}, {10, 10, 31, SeasonalEvent::HALLOWEEN},
    {11, 1, 1, SeasonalEvent::HALLOWEEN},      {12, 1, 31, SeasonalEvent::CHRISTMAS},
};

}  // namespace

SeasonalEvent SeasonalEventManager::GetRealEvent() {
    const DateTime now = Use<Device>().LocalNow();
    if (IsEasterPeriod(now)) return SeasonalEvent::EASTER;
    for (const auto& [month, firstDay, lastDay, event] : kFixedSeasons) {
        if (now.Month() == month && now.Day() >= firstDay && now.Day() <= lastDay) return event;
    }
    return SeasonalEvent::NONE;
}

bool SeasonalEventManager::IsEasterPeriod(DateTime date) {
    const DateTime easter = GetEasterSunday(date.Year());
    return date >= easter.PlusDays(-kDaysBeforeEaster) && date <= easter.PlusDays(kDaysAfterEaster);
}

/// The anonymous Gregorian computus, with its customary letters.
DateTime SeasonalEventManager::GetEasterSunday(int year) {
    const int a = year % 19, b = year / 100, c = year % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h is 4, l is 5 and m is 0, so days is 123: 123 / 31 gives month 3 and 123 % 31 + 1
    // gives day 31, which is 31 March.
    const int days = h + l - 7 * m + 114;
    return {year, days / 31, days % 31 + 1};
}

}  // namespace mimsy
