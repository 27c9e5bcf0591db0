/*
 * Tells the time from the system's clock or from a set one, and passes the screen saver setting on
 * to SDL. A set clock is a local reading, the game time at which it held and a fixed offset from
 * UTC; LocalNow adds the game time passed since, and UtcNow takes the offset off that.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "engine/core/RunOptions.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kSecondsPerHour = 3600;

DateTime SystemUtc() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(1970, 1, 1).PlusSeconds(sinceEpoch.count());
}

/// What the system's zone (TZ, and the zone database) adds to UTC at that local reading, or else now.
double SystemSecondsAheadOfUtc(std::optional<DateTime> reading = {}) {
    std::time_t when = std::time(nullptr);
    if (reading) {
        // The zone database decides about summer time; mktime carries the seconds of the day over into the hours.
        std::tm wanted{};
        // `std::tm` counts years from 1900 and months from 0, so March 2026 is 126 and 2. The -1
        // below leaves it to mktime whether summer time applies.
        wanted.tm_year = reading->Year() - 1900;
        wanted.tm_mon = reading->Month() - 1;
        wanted.tm_mday = reading->Day();
        wanted.tm_sec = static_cast<int>(reading->SecondsSince(reading->Date()));
        wanted.tm_isdst = -1;
        when = std::mktime(&wanted);
    }
    std::tm local{};
    localtime_r(&when, &local);
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace

Device::Device() {
    const RunOptions& options = RunOptions::Current();
    _locale = options.locale.empty() ? Locale::OfSystem() : Locale::Parse(options.locale);
    if (options.clock.empty()) return;
    const std::optional<DateTime> start = DateTime::Parse(options.clock);
    if (!start) throw std::invalid_argument("The clock must read like 2026-03-10T12:00, not " + options.clock);
    // With a game time of 0, the reading belongs to the start of game time, whenever the device is
    // made. The offset is looked up once, so it stays the same if the clock later runs past a
    // change to summer time.
    _setTime = SetTime{.local = *start, .gameTime = 0, .secondsAheadOfUtc = SystemSecondsAheadOfUtc(*start)};
}

std::string_view Device::AppVersion() { return MIMSY_VERSION; }

const std::filesystem::path& Device::DataFolder() { return RunOptions::Current().dataFolder; }

DateTime Device::LocalNow() const {
    if (!_setTime) return SystemUtc().PlusSeconds(SystemSecondsAheadOfUtc());
    return _setTime->local.PlusSeconds(Time::PreciseUnscaledNow() - _setTime->gameTime);
}

DateTime Device::UtcNow() const {
    // At two hours ahead, a local 12:00 gives 10:00 UTC.
    return _setTime ? LocalNow().PlusSeconds(-_setTime->secondsAheadOfUtc) : SystemUtc();
}

void Device::SetClock(DateTime local, float hoursAheadOfUtc) {
    _setTime = SetTime{local, Time::PreciseUnscaledNow(), hoursAheadOfUtc * kSecondsPerHour};
}

void Device::SetScreenMaySleep(bool maySleep) {
    _screenMaySleep = maySleep;
    // A headless run remembers the setting but leaves SDL alone.
    if (RunOptions::Current().headless) return;
    maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace engine
