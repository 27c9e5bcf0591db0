#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Facility.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Locale.h"

namespace engine {

/// Facts about the device and the application: `Use<Device>().LocalNow()`. The run's options can stand in for the
/// locale and the clock, and so can a test. Local time is that of the system's zone (TZ, and the zone database), also
/// when the run's options set the clock.
class Device : public Facility {
public:
    /// Raises `std::invalid_argument` when the run's clock option is not a date and time.
    Device();

    static std::string_view AppVersion();
    static std::string_view AppIdentifier() { return "com.wick.mimsysplayhouse"; }

    /// Where the player's data lives from run to run.
    static const std::filesystem::path& DataFolder();

    const engine::Locale& Locale() const { return _locale; }
    void SetLocale(engine::Locale locale) { _locale = std::move(locale); }

    DateTime LocalNow() const;
    DateTime UtcNow() const;
    /// From now on the clock starts at `local` and follows unscaled game time. New York in winter is -5 hours.
    void SetClock(DateTime local, float hoursAheadOfUtc = 0);

    /// The most pictures a second that the window draws. The game's own step is fixed.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    bool ScreenMaySleep() const { return _screenMaySleep; }
    void SetScreenMaySleep(bool maySleep);

private:
    struct SetTime {
        DateTime local;
        double gameTime;
        double secondsAheadOfUtc;
    };

    engine::Locale _locale;
    std::optional<SetTime> _setTime;
    int _targetFrameRate = 60;
    bool _screenMaySleep = true;
};

}  // namespace engine
