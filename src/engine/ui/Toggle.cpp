/*
 * Keeps an on/off state and shows it through two optional objects. Clicks and SetOn raise the
 * event on a change, while SetOnSilently only applies the state.
 */
#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_REGISTER(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Control>()
        .Field("isOn", &Toggle::_isOn)
        .Field("whenOn", &Toggle::_whenOn)
        .Field("whenOff", &Toggle::_whenOff)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    // State and objects change before the event, so a handler sees the new ones.
    SetOnSilently(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    // Brings both objects in line with the stored state, which is no change to report.
    SetOnSilently(_isOn);
}

}  // namespace engine
