#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "houses/actions/ActionEvent.h"
#include "houses/actions/IActionListener.h"

namespace mimsy {

enum class ActionTrigger { None = 0, OnDragging = 1, OnDropping = 2, OnPressing = 4, SecondaryEvent = 8 };
ENGINE_FLAGS(ActionTrigger, None, OnDragging, OnDropping, OnPressing, SecondaryEvent);

/// One thing that an item can do to others: which event it sends, when, and to whom.
struct ItemInteraction {
    using ObjectEvent = engine::BoundEvent<engine::Ref<engine::Object>>;

    static void Describe(engine::Schema<ItemInteraction>& schema);

    bool TakesPartIn(ActionTrigger pass) const { return engine::HasFlag(TriggerAction, pass); }

    engine::Ref<mimsy::ActionEvent> ActionEvent;
    ActionTrigger TriggerAction = ActionTrigger::None;
    mimsy::ActionTarget ActionTarget = mimsy::ActionTarget::Item;
    /// The item reaches as far as its first collider, and not as its broadcaster's box.
    bool UseDefaultDetectionBounds = false;

    /// Carries the item itself.
    ObjectEvent OnPress;
    /// These carry the receiver.
    ObjectEvent OnEnterInteractionArea;
    ObjectEvent OnExitInteractionArea;
    ObjectEvent OnDrop;

    /// The receivers as of the last pass.
    std::vector<engine::Ref<IActionListener>> SceneActionListeners;
    /// Those whose box the item is in.
    std::vector<engine::Ref<IActionListener>> EnteredListeners;
};

}  // namespace mimsy
