/*
 * Builds a deadline from the configured date whenever the component starts or is enabled, and
 * switches its own object off when the clock is past it.
 */
#include "items/garden/DateHiding.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Object.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DateHiding);

void DateHiding::Describe(Schema<DateHiding>& schema) {
    schema.Extends<Component>()
        .Field("year", &DateHiding::_year)
        .Field("month", &DateHiding::_month)
        .Field("day", &DateHiding::_day)
        .Field("includeAllDay", &DateHiding::_includeAllDay)
        .Field("useGlobalHour", &DateHiding::_useGlobalHour);
}

void DateHiding::CheckDate() {
    try {
        // With year 2025, month 1 and day 1, the deadline is 23:59:59 on 1 January, or the start
        // of that day when _includeAllDay is off.
        const DateTime deadline =
            _includeAllDay ? DateTime(_year, _month, _day, 23, 59, 59) : DateTime(_year, _month, _day);
        const Device& device = Use<Device>();
        const DateTime now = _useGlobalHour ? device.UtcNow() : device.LocalNow();
        // The object still shows at the deadline itself. Nothing polls the clock, so one already
        // on when the deadline passes stays until its next start or enable.
        if (now <= deadline) return;
        GetObject().SetActive(false);
        Log::Info("El objeto '{}' ha sido ocultado porque la fecha l\uFFFDmite ({}) ya pas\uFFFD.", GetObject().Name(),
                  deadline.ToString());
    } catch (const std::out_of_range& failure) {
        Log::Error("Error al verificar la fecha en '{}'. Revisa que el d\uFFFDa/mes sean v\uFFFDlidos. Error: {}",
                   GetObject().Name(), failure.what());
    }
}

}  // namespace mimsy
