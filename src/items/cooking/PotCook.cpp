/*
 * Opens the lid for items that are in the pot's recipes, and leaves the cooking itself to the
 * base.
 */
#include "items/cooking/PotCook.h"

#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PotCook);

void PotCook::Describe(Schema<PotCook>& schema) {
    schema.Extends<Cook>().Operation("OpenDoor", &PotCook::OpenDoor).Operation("CloseDoor", &PotCook::CloseDoor);
}

void PotCook::OpenDoor(Ref<Object> item) {
    const auto view = item->GetComponent<ItemView>();
    // An object that is not an item, or has no recipe, leaves the lid as it is.
    if (view && Combinations().Contains(view->ItemModelData())) SetDoorOpen(true);
}

}  // namespace mimsy
