/*
 * Drives one looping source through its pauses and restarts; every call but Prepare and Start does
 * nothing until there is a source.
 */
#include "minigames/kit/SoundLoop.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace mimsy {

using namespace engine;

void SoundLoop::Prepare(Ref<AudioClip> clip) {
    if (_source || !clip) return;
    // The source comes back playing, so it is paused at once. When none comes back, Pause does
    // nothing.
    _source = AudioManager::Get()->PlaySoundAndGetSource(clip, /*fadeIn=*/false, /*loop=*/true);
    Pause();
}

void SoundLoop::Start(Ref<AudioClip> clip) {
    if (!clip) return;
    if (!_source) {
        _source = AudioManager::Get()->PlaySoundAndGetSource(clip, /*fadeIn=*/false, /*loop=*/true);
        return;
    }
    // A changed clip is put in before the check below, which plays the source only if it stands
    // still.
    if (_source->Clip() != clip) _source->SetClip(clip);
    if (!_source->IsPlaying()) _source->Play();
}

void SoundLoop::Pause() {
    if (_source) _source->Pause();
}

void SoundLoop::SetVolume(float volume) {
    if (_source) _source->SetVolume(volume);
}

void SoundLoop::Stop() {
    if (_source) _source->Stop();
}

bool SoundLoop::IsPlaying() const { return _source && _source->IsPlaying(); }

}  // namespace mimsy
