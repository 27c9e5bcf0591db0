#include "houses/behaviours/LoopingSound.h"

#include "app/audio/AudioManager.h"

namespace mimsy {

using namespace engine;

void LoopingSound::Start(const wick::GameAudio& sound) {
    if (IsPlaying()) return;
    wick::GameAudio looping = sound;
    looping.Loop = true;
    _source = looping.PlayAndGetSource();
    _isPlaced = false;
}

void LoopingSound::Start(Ref<AudioClip> clip, Vec2 where) {
    if (IsPlaying()) return;
    const auto audio = AudioManager::Get();
    // Muted, or without the shell, it has no source.
    _source = audio ? audio->PlaySound(clip, where, /*fadeIn=*/true, /*loop=*/true) : nullptr;
    _isPlaced = true;
}

void LoopingSound::Stop() {
    // Empty while effects are muted, and after the scene that played it has gone. To the house's StopSound, no source
    // would mean every sound in the house.
    if (!_source) return;
    const auto audio = AudioManager::Get();
    if (_isPlaced && audio) {
        audio->StopSound(_source);
    } else {
        _source->Stop();
    }
    _source = {};
}

bool LoopingSound::IsPlaying() const { return _source && _source->IsPlaying(); }

}  // namespace mimsy
