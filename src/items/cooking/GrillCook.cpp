/*
 * Ties the sizzle and the ingredient's picture to the cooking run.
 */
#include "items/cooking/GrillCook.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GrillCook);

void GrillCook::Describe(Schema<GrillCook>& schema) {
    schema.Extends<DisplayingCook>().Required("_clip", &GrillCook::_clip);
}

Routine GrillCook::PlayCookingAnimation() {
    // One sizzle, however many ingredients cook at once.
    _sizzling.StartAt(_clip, GetObject().Position());
    co_await PlaySequence(0);
    // Reached as the finish animation is set and before Cooking makes the dish, so the picture is
    // gone when the dish appears.
    ClearPlaceToCook();
}

void GrillCook::OnGeneratedItem(Ref<ItemView> itemGenerated) {
    DisplayingCook::OnGeneratedItem(itemGenerated);
    _sizzling.Stop();
}

}  // namespace mimsy
