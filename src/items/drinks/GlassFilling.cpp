/*
 * Passes a drink's colour on to the ItemDrinkable of an object, doing nothing for null.
 */
#include "items/drinks/GlassFilling.h"

#include "items/drinks/ItemDrinkable.h"

namespace mimsy {

void FillGlassOn(const engine::Ref<engine::Object>& glass, engine::Color colour) {
    if (!glass) return;
    if (const auto drinkable = glass->GetComponent<ItemDrinkable>()) drinkable->FillGlass(colour);
}

}  // namespace mimsy
