#include "houses/surfaces/DayNightLightColors.h"

namespace mimsy {

namespace {

/// Squared distance of the four channels below which two colours count as one.
constexpr float kSameColour = 9.9999994e-11f;

}  // namespace

ENGINE_REGISTER(DayNightLightColors);

void DayNightLightColors::Describe(engine::Schema<DayNightLightColors>& schema) {
    schema.Field("_dayColor", &DayNightLightColors::_dayColor).Field("_nightColor", &DayNightLightColors::_nightColor);
}

bool DayNightLightColors::IsDayColor(engine::Color color) const {
    const engine::Color d = color - _dayColor;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSameColour;
}

}  // namespace mimsy
