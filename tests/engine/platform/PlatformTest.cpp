/*
 * Checks what the engine takes from the system it runs on: the time and its zone, locale names,
 * links to open, GUIDs and the folder for saved data. The inputs are the clock in the current run
 * options, environment variables such as TZ, and plain strings. Zone and clock are set before the
 * Device that reads them is made, and the zone test puts TZ back because the whole process shares
 * it.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Url.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/ScratchRun.h"

namespace engine {
namespace {

using Platform = ScratchRun;

TEST_F(Platform, AnInjectedClockFollowsGameTime) {
    RunOptions::Current().clock = "2026-03-10T23:59:59";
    for (int frame = 0; frame < 90; ++frame) Step();
    auto& device = Use<Device>();
    EXPECT_EQ(device.LocalNow().ToString(), "2026-03-11T00:00:00");

    // The second argument is the zone's offset in hours: 19:00 at five hours behind UTC is 24:00
    // UTC, the start of the next day.
    device.SetClock(DateTime(2026, 3, 1, 19), -5);
    EXPECT_EQ(device.LocalNow(), DateTime(2026, 3, 1, 19));
    EXPECT_EQ(device.UtcNow(), DateTime(2026, 3, 2));
}

TEST_F(Platform, LocalTimeIsThatOfTheSystemsZoneWhetherTheClockIsSetOrNot) {
    struct Case {
        const char* zone;
        const char* local;
        const char* utc;
    };
    const Case cases[] = {
        {"America/New_York", "2026-03-01T19:00", "2026-03-02T00:00:00"},
        {"America/New_York", "2026-07-01T20:00", "2026-07-02T00:00:00"},
        {"Europe/Madrid", "2026-03-10T12:00", "2026-03-10T11:00:00"},
        {"Asia/Kolkata", "2026-03-10T05:30", "2026-03-10T00:00:00"},
        {"UTC", "2026-03-10T12:00", "2026-03-10T12:00:00"},
    };
    const char* const before = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv gave; after that
    // the pointer serves only to tell whether TZ was set.
    const std::string kept = before ? before : "";
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.zone) + " " + each.local);
        setenv("TZ", each.zone, 1);
        tzset();
        RunOptions::Current().clock = each.local;
        EXPECT_EQ(Device().UtcNow().ToString(), each.utc);
    }
    // Kolkata has no summer time: half past five ahead of UTC, whatever the day.
    RunOptions::Current().clock.clear();
    setenv("TZ", "Asia/Kolkata", 1);
    tzset();
    const Device device;
    // Five and a half hours are 19800 seconds; the second of tolerance allows for two separate
    // readings of a running clock.
    EXPECT_NEAR(device.LocalNow().SecondsSince(device.UtcNow()), 5.5 * 3600, 1);

    // An unset TZ differs from an empty one, so it is removed again rather than set to nothing.
    before ? setenv("TZ", kept.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(Platform, LocalesBecomeCultureNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_MX.UTF-8", "es-MX"}, {"ca_ES@valencia", "ca-ES"}, {"ES-mx", "es-MX"}, {"gl", "gl"}, {"C.UTF-8", "en"}};
    for (const auto& [name, culture] : cases) EXPECT_EQ(Locale::Parse(name).CultureName(), culture);
}

TEST_F(Platform, OnlyPagesAndMailAreOpened) {
    auto& opener = Use<UrlOpener>();
    for (const char* url : {"file:///bin/sh", "--help", "http://", "https:///x", "http://a b", "http://a\n", "run:x"}) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    opener.Open("HTTPS://example.org/a?b=c");
    opener.Open("mailto:us@example.org?subject=" + PercentEncode("Año 1 & 2"));

    // An exact list also proves that the refused links above left no entry. The ñ is two bytes in
    // UTF-8, hence two escapes.
    EXPECT_THAT(opener.Opened(), testing::ElementsAre("HTTPS://example.org/a?b=c",
                                                      "mailto:us@example.org?subject=A%C3%B1o%201%20%26%202"));
}

TEST_F(Platform, GuidsAreWellFormedAndDiffer) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST_F(Platform, TheDataFolderFollowsTheConvention) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDataFolder("toy"), "/data/toy");
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(DefaultDataFolder("toy").string().ends_with("/.local/share/toy"));
}

}  // namespace
}  // namespace engine
