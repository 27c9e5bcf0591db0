#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Graphic;

/// The base of what a finger operates. It is touched through any graphic on or below its object.
class Control : public Widget, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Schema<Control>& schema);

    /// Its own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// It is enabled and interactable, and so are the groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return _isPressed; }
    /// The graphic that shows its state: the one on its own object, unless content names another.
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    void ShowState();

    bool _interactable = true;
    Ref<Graphic> _target;
    Color _pressedTint{0.88f, 0.88f, 0.88f, 1};
    Color _disabledTint;
    bool _isPressed = false;
};

}  // namespace engine
