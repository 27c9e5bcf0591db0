/*
 * Ties the names in the data to the members of an interaction. ActionEvent is the one required
 * entry, and the two listener lists have no entry, since they hold what the passes find at run
 * time.
 */
#include "houses/actions/ItemInteraction.h"

namespace mimsy {

void ItemInteraction::Describe(engine::Schema<ItemInteraction>& schema) {
    schema.Required("ActionEvent", &ItemInteraction::ActionEvent)
        .Field("TriggerAction", &ItemInteraction::TriggerAction)
        .Field("ActionTarget", &ItemInteraction::ActionTarget)
        .Field("UseDefaultDetectionBounds", &ItemInteraction::UseDefaultDetectionBounds)
        .Field("OnPress", &ItemInteraction::OnPress)
        .Field("OnEnterInteractionArea", &ItemInteraction::OnEnterInteractionArea)
        .Field("OnExitInteractionArea", &ItemInteraction::OnExitInteractionArea)
        .Field("OnDrop", &ItemInteraction::OnDrop);
}

}  // namespace mimsy
