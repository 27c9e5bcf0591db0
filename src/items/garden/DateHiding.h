#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// A seasonal decoration that goes away for good once its last day is over: its object is switched off whenever it
/// starts, or is switched on, after that day.
class DateHiding : public engine::Component {
public:
    static void Describe(engine::Schema<DateHiding>& schema);

protected:
    void OnStart() override { CheckDate(); }
    void OnEnable() override { CheckDate(); }

private:
    void CheckDate();

    int _year = 2025;
    int _month = 1;
    int _day = 1;
    /// Whether the last day counts to its end, or ends as it begins.
    bool _includeAllDay = true;
    /// The day is by the clock of the whole world (UTC) rather than the device's own.
    bool _useGlobalHour = false;
};

}  // namespace mimsy
