/*
 * Checks parsing and calendar arithmetic, including leap days and both ends of the calendar.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, ParsesIsoTexts) {
    // An offset is subtracted to get the result: 01:00 at +02:30 is 22:30 on the day before. The
    // last text would fall before year 1 and stops at the first moment instead.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00"},
        {"2026-03-10T12:00", "2026-03-10T12:00:00"},
        {"2025-01-31T23:59:59.75Z", "2025-01-31T23:59:59"},
        {"2026-01-01T01:00:00+02:30", "2025-12-31T22:30:00"},
        {"0001-01-01T00:00:00+05:00", "0001-01-01T00:00:00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    for (const char* text :
         {"", "soon", "2025-02-29", "2026-3-1", "2026-03-10T24:00", "2026-03-10T12", "2026-03-10x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsAcrossMonthsAndStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 3, 3, 18, 30).Date().PlusDays(-7), DateTime(2024, 2, 25));
    // One hour is left of 28 February, and the leap day adds 24.
    EXPECT_EQ(DateTime(2024, 3, 1).SecondsSince(DateTime(2024, 2, 28, 23)), 25 * 3600);
    EXPECT_EQ(DateTime().PlusDays(-1), DateTime());
    EXPECT_EQ(DateTime(2024, 1, 1).PlusSeconds(1e30).ToString(), "9999-12-31T23:59:59");
}

}  // namespace
}  // namespace engine
