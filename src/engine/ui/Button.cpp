/*
 * Registers a component that raises `onClick` for a click, provided the control is usable at that
 * moment.
 */
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>().Shorthand("onClick").Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) onClick.Raise();
}

}  // namespace engine
