#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class ViewInputHandler;

enum class InputType { None = 0, OnPress = 1, OnDrag = 2, OnDrop = 4, OnPressInZone = 8 };
ENGINE_FLAGS(InputType, None, OnPress, OnDrag, OnDrop, OnPressInZone);

/// The base of a behaviour that acts when its own item is tapped, tapped in a zone, picked up or let go.
class ActionsHandlerBase : public engine::Component {
public:
    static void Describe(engine::Schema<ActionsHandlerBase>& schema);

    virtual void DoAction() = 0;

    mimsy::InputType InputType() const { return _inputType; }
    /// Counts from the next gesture on.
    void SetInputType(mimsy::InputType type) { _inputType = type; }

protected:
    /// An override calls this too.
    void OnCreate() override;
    /// Acts if the finger is in the zone.
    void Check();

private:
    void OnPressed();
    void ActIf(mimsy::InputType kind);

    mimsy::InputType _inputType = mimsy::InputType::OnPress;
    /// The zone, from the item's pivot. It is neither turned nor scaled with the item.
    engine::Rect _customBounds;
    engine::Ref<ViewInputHandler> _inputHandler;
};

}  // namespace mimsy
