/*
 * Converts between an engine date and six plain numbers, and formats those as text. The numbers
 * are not checked when they are set or printed, so an untouched value prints as "0000-00-00
 * 00:00:00".
 */
#include "app/widgets/SerializableDateTime.h"

#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

void SerializableDateTime::Describe(Schema<SerializableDateTime>& schema) {
    schema.Field("year", &SerializableDateTime::year)
        .Field("month", &SerializableDateTime::month)
        .Field("day", &SerializableDateTime::day)
        .Field("hour", &SerializableDateTime::hour)
        .Field("minute", &SerializableDateTime::minute)
        .Field("second", &SerializableDateTime::second);
}

void SerializableDateTime::FromDateTime(DateTime value) {
    // Ticks since midnight, cut to whole seconds. 14:07:09 is 50829: / 3600 gives 14, / 60 % 60
    // gives 7 and % 60 gives 9.
    const auto seconds = static_cast<int>((value.Ticks() - value.Date().Ticks()) / DateTime::kTicksPerSecond);
    *this = {value.Year(), value.Month(), value.Day(), seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::string SerializableDateTime::ToString() const {
    return Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace mimsy
