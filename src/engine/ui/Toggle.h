#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A switch that a click flips.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    bool _isOn = false;
    /// Objects that are active only in one state.
    Ref<Object> _whenOn;
    Ref<Object> _whenOff;
};

}  // namespace engine
