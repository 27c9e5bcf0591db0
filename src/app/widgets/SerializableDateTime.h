#pragma once

#include "engine/platform/DateTime.h"
#include "engine/schema/Schema.h"

namespace mimsy {

/// A date and time as six numbers that content can set.
struct SerializableDateTime {
    static void Describe(engine::Schema<SerializableDateTime>& schema);

    /// Throws `std::out_of_range` for a date that does not exist.
    engine::DateTime ToDateTime() const { return {year, month, day, hour, minute, second}; }
    void FromDateTime(engine::DateTime value);
    /// As "2025-03-05 14:07:09".
    std::string ToString() const;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace mimsy
