#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Which clock a reading says it was taken from, as a save file may record it. It takes no part in comparisons or in
/// arithmetic, and is kept so that a reading is written back as it was read.
enum class ClockKind : std::uint8_t { Unstated = 0, Utc = 1, Local = 2, LocalInRepeatedHour = 3 };

/// A reading of a calendar and a wall clock, from year 1 to 9999; arithmetic stops at those ends. It knows no time
/// zone, so compare local readings with local ones and UTC with UTC. `Device` tells the time.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// The earliest value: 1 January of year 1, 00:00.
    DateTime() = default;
    /// Raises `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// From ticks of 100 ns since the earliest value.
    static DateTime FromTicks(std::int64_t ticks, ClockKind kind = ClockKind::Unstated);

    /// Reads ISO 8601: "2026-03-10", "2026-03-10T12:00" or "2026-03-10T12:00:30.5". A time may end in "Z" or in an
    /// offset such as "+02:00", which is taken off to give UTC. Anything else gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    ClockKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;  ///< 1 to 12
    int Day() const;    ///< 1 to 31

    /// The midnight that starts this day.
    DateTime Date() const;

    DateTime PlusDays(int days) const;
    DateTime PlusSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    /// As "2026-03-10T12:00:30".
    std::string ToString() const;

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    ClockKind _kind = ClockKind::Unstated;
};

}  // namespace engine
