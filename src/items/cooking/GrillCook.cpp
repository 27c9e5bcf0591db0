#include "items/cooking/GrillCook.h"

#include "app/audio/AudioManager.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GrillCook);

void GrillCook::Describe(Schema<GrillCook>& schema) {
    schema.Extends<DisplayingCook>().Required("_clip", &GrillCook::_clip);
}

Routine GrillCook::PlayCookingAnimation() {
    // That of an ingredient which is still cooking would be forgotten, and loop for ever.
    StopSizzling();
    _instancedSound = AudioManager::Get()->PlaySound(_clip, GetObject().Position(), /*fadeIn=*/true, /*loop=*/true);
    co_await PlaySequence(0);
    ClearPlaceToCook();
}

void GrillCook::OnGeneratedItem(Ref<ItemView> itemGenerated) {
    DisplayingCook::OnGeneratedItem(itemGenerated);
    StopSizzling();
}

void GrillCook::StopSizzling() {
    // To StopSound, no source means every sound in the house.
    if (!_instancedSound) return;
    if (const auto audio = AudioManager::Get()) audio->StopSound(std::exchange(_instancedSound, nullptr));
}

}  // namespace mimsy
