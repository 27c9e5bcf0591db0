/*
 * Plays a clip on its own source and sets that source's volume from the speed of the blow.
 */
#include "minigames/kit/ImpactSound.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace mimsy {

using namespace engine;

float ImpactSound::VolumeAt(float speed) const {
    const float share = std::clamp(speed / _fullSpeed, 0.0f, 1.0f);
    // At a quarter of the full speed the root is 0.5, which gives 0.4 + 0.6 * 0.5 = 0.7.
    return kQuietest + (1 - kQuietest) * std::sqrt(share);
}

Ref<AudioSource> ImpactSound::Play(Ref<AudioClip> clip, float speed) const {
    const Ref<AudioManager> audio = AudioManager::Get();
    if (!audio || !clip) return {};
    // With the effects muted there is no source to turn down.
    const Ref<AudioSource> source = audio->PlaySoundAndGetSource(clip);
    if (source) source->SetVolume(VolumeAt(speed));
    return source;
}

}  // namespace mimsy
