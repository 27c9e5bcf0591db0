/*
 * Turns pointer events and the control's own switch into a shade on the target graphic. Each
 * handler updates its field and then calls ShowState, which works the shade out afresh.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) {
    schema.Extends<Widget>()
        .Field("interactable", &Control::_interactable)
        .Field("target", &Control::_target)
        .Field("pressedTint", &Control::_pressedTint)
        .Field("disabledTint", &Control::_disabledTint)
        .Operation("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Control::IsUsable() const {
    // A disabled group locks nothing, while a single enabled one that is not interactable is
    // enough.
    const auto locks = [](const Ref<CanvasGroup>& group) { return group->IsEnabled() && !group->IsInteractable(); };
    return _interactable && IsActiveAndEnabled() &&
           std::ranges::none_of(GetObject().GetComponentsInAncestors<CanvasGroup>(), locks);
}

Ref<Graphic> Control::TargetGraphic() const { return _target ? _target : GetComponent<Graphic>(); }

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    // An unusable control still gets the event, but does not become pressed.
    _isPressed = IsUsable();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
    ShowState();
}

void Control::OnDisable() {
    _isPressed = false;
    ShowState();
}

void Control::ShowState() {
    const Ref<Graphic> graphic = TargetGraphic();
    // Only the control's own switch picks the disabled tint, and it outranks a press.
    if (graphic) graphic->SetShade(!_interactable ? _disabledTint : _isPressed ? _pressedTint : Color::White());
}

}  // namespace engine
