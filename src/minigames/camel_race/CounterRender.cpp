/*
 * Writes a number or a ready-made string into the counter's text.
 */
#include "minigames/camel_race/CounterRender.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CounterRender);

void CounterRender::Describe(Schema<CounterRender>& schema) {
    schema.Required("numberText", &CounterRender::_numberText).Field("titleText", &CounterRender::_titleText);
}

void CounterRender::UpdateNumber(int value, std::string_view stringFormat) {
    // Builds the format string at run time: "04" becomes "{:04}", which shows 7 as 0007. An empty
    // format becomes "{:}" and shows plain 7.
    UpdateNumber(fmt::format(fmt::runtime(Format("{{:{}}}", stringFormat)), value));
}

void CounterRender::UpdateNumber(std::string value) { _numberText->SetText(std::move(value)); }

}  // namespace mimsy
