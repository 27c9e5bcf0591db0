/*
 * Shows the icon of an accepted ingredient in the appliance; derived classes clear it when their
 * animation has run.
 */
#include "items/cooking/DisplayingCook.h"

#include "engine/render/SpriteRenderer.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

void DisplayingCook::Describe(Schema<DisplayingCook>& schema) {
    schema.Extends<Cook>().Required("placeToCook", &DisplayingCook::_placeToCook);
}

bool DisplayingCook::CookLogic(ItemView& broadcasterView) {
    // The base goes first, so a refused item leaves the picture unchanged. A further ingredient
    // replaces the picture of the one before.
    if (!Cook::CookLogic(broadcasterView)) return false;
    _placeToCook->SetSprite(broadcasterView.ItemModelData()->Icon);
    return true;
}

void DisplayingCook::ClearPlaceToCook() const { _placeToCook->SetSprite(nullptr); }

}  // namespace mimsy
