/*
 * Answers a press with a sound and then raises the bound event, which leaves any further reaction
 * to what is bound to it.
 */
#include "app/town/TownScenery.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TownScenery);

void TownScenery::Describe(Schema<TownScenery>& schema) {
    schema.Required("_sound", &TownScenery::_sound).Field("_onPress", &TownScenery::_onPress);
}

void TownScenery::OnPressDown() {
    AudioManager::Get()->PlaySound(_sound);
    _onPress.Raise();
}

}  // namespace mimsy
