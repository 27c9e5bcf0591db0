/*
 * Holds a date and time as one count of ticks since the start of year 1, and uses std::chrono for
 * the calendar. Readings enter through TicksOf, which refuses dates that do not exist, and
 * arithmetic ends in FromTicks, which clamps to the valid range, so the other methods can split
 * the count without checking it. Parse walks the text once with a Scanner, which notes a mismatch
 * and goes on, so the outcome is known only at the end.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
// The product is 864,000,000,000, too large for 32 bits; it is worked out in 64 because
// `kTicksPerSecond` has that type.
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
constexpr std::int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * kTicksPerDay - 1;

bool IsWithin(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // chrono's month and day are sure to hold only values up to 255, so the numbers are bounded
    // before they are converted. What depends on the month, such as 29 February 2026, is left to
    // `ok()`.
    if (!IsWithin(year, 1, kLastYear) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return {};
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return {};
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return {};
    const int seconds = hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
    return (chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay + seconds * DateTime::kTicksPerSecond;
}

// Ticks are never negative here, so the division rounds down to the day that contains them.
chrono::year_month_day CalendarDate(std::int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }

/// Walks through a text, and remembers whether anything in it was not as expected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Accept(char wanted) {
        if (!_rest.starts_with(wanted)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Takes exactly this many digits. A missing one counts as 0 and marks the scan as failed.
    int Number(int digits) {
        int value = 0;
        while (digits-- > 0) value = value * 10 + Digit();
        return value;
    }

    int TwoDigitsAfter(char separator) {
        _failed |= !Accept(separator);
        return Number(2);
    }

    // Needs at least one digit. The first is worth 1,000,000 ticks, so ".5" gives 5,000,000; after
    // the seventh the worth is 0, and further digits are read without effect.
    std::int64_t FractionInTicks() {
        std::int64_t ticks = 0;
        std::int64_t worth = DateTime::kTicksPerSecond;
        do {
            worth /= 10;
            ticks += Digit() * worth;
        } while (AtDigit());
        return ticks;
    }

    // Reads "+02", "+0230" and "+02:30", the last two as 9,000 seconds. Without a sign it consumes
    // nothing, and ReadEverything then rejects whatever is left.
    int OffsetInSeconds() {
        const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
        if (sign == 0) return 0;
        const int hours = Number(2);
        const int minutes = Accept(':') || AtDigit() ? Number(2) : 0;
        _failed |= hours > 23 || minutes > 59;
        return sign * (hours * kSecondsPerHour + minutes * kSecondsPerMinute);
    }

    bool ReadEverything() const { return !_failed && _rest.empty(); }

private:
    bool AtDigit() const { return !_rest.empty() && IsWithin(_rest.front(), '0', '9'); }

    int Digit() {
        _failed |= !AtDigit();
        if (!AtDigit()) return 0;
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _failed = false;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks, ClockKind kind) {
    DateTime result;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    result._kind = kind;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    int hour = 0, minute = 0, second = 0;
    std::int64_t extraTicks = 0;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        hour = scanner.Number(2);
        minute = scanner.TwoDigitsAfter(':');
        if (scanner.Accept(':')) second = scanner.Number(2);
        if (scanner.Accept('.')) extraTicks = scanner.FractionInTicks();
        // 12:00+02:00 becomes 10:00. After a "Z" no offset is read, so text that follows it makes
        // the parse fail.
        if (!scanner.Accept('Z')) extraTicks -= scanner.OffsetInSeconds() * kTicksPerSecond;
    }
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    // Both tests are needed: "2026-03-1" scans as day 10, a valid date, and only the scanner knows
    // that a digit was missing.
    if (!ticks || !scanner.ReadEverything()) return {};
    return FromTicks(*ticks + extraTicks);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day())); }

DateTime DateTime::Date() const { return FromTicks(_ticks - _ticks % kTicksPerDay, _kind); }

DateTime DateTime::PlusDays(int days) const { return PlusSeconds(static_cast<double>(days) * kSecondsPerDay); }

DateTime DateTime::PlusSeconds(double seconds) const {
    constexpr double kWholeRange = static_cast<double>(kLastTick);
    // Clamped before rounding, since llround has no defined result for a value beyond 64 bits. The
    // widest shift reaches from one end of the range to the other, and its sum with `_ticks` still
    // fits.
    return FromTicks(_ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange)), _kind);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / kTicksPerSecond;
}

// A fraction of a second is cut off, not rounded, and neither the clock kind nor an offset is
// written.
std::string DateTime::ToString() const {
    const std::int64_t seconds = _ticks % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), seconds / kSecondsPerHour,
                       seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace engine
