/*
 * Answers a press with a voice and a chain of animations that ends in the idle loop.
 */
#include "app/town/TownNeighbour.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/Puppet.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TownNeighbour);

void TownNeighbour::Describe(Schema<TownNeighbour>& schema) { schema.Required("_voices", &TownNeighbour::_voices); }

void TownNeighbour::OnPressDown() {
    // The list must not be empty. With three voices, four touches play clips 0, 1, 2 and 0.
    AudioManager::Get()->PlaySound(_voices[_touches++ % _voices.size()]);
    Puppet& skeleton = *GetComponent<Puppet>();
    skeleton.Play(0, "Common/jump");
    skeleton.Queue(0, "Common/wave");
    skeleton.Queue(0, "Common/idle", true);
}

}  // namespace mimsy
