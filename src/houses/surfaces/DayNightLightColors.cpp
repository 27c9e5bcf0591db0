#include "houses/surfaces/DayNightLightColors.h"

namespace mimsy {

ENGINE_REGISTER(DayNightLightColors);

void DayNightLightColors::Describe(engine::Schema<DayNightLightColors>& schema) {
    schema.Field("_dayColor", &DayNightLightColors::_dayColor).Field("_nightColor", &DayNightLightColors::_nightColor);
}

}  // namespace mimsy
