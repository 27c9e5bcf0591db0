/*
 * Describes a group's alpha and input flags to the schema, with `alpha` as the shorthand and
 * `SetInteractable` offered as an operation.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Extends<Component>()
        .Shorthand("alpha")
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("takesTouches", &CanvasGroup::_takesTouches)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

}  // namespace engine
