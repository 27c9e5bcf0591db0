#include "houses/behaviours/LoopingSound.h"

#include "app/audio/AudioManager.h"

namespace mimsy {

void LoopingSound::Start(const wick::GameAudio& sound) {
    if (IsPlaying()) return;
    wick::GameAudio looping = sound;
    looping.Loop = true;
    _source = looping.PlayAndGetSource();
    _positional = false;
}

void LoopingSound::StartAt(engine::Ref<engine::AudioClip> clip, engine::Vec2 worldPosition) {
    if (IsPlaying()) return;
    const auto audio = AudioManager::Get();
    _source = audio ? audio->PlaySound(clip, worldPosition, /*fadeIn=*/true, /*loop=*/true) : nullptr;
    _positional = true;
}

void LoopingSound::Stop() {
    // Empty while effects are muted, and after the scene that played it has gone. To StopSound, an empty source would
    // mean every sound in the house.
    const engine::Ref<engine::AudioSource> source = std::exchange(_source, {});
    if (!source) return;
    if (const auto audio = AudioManager::Get(); audio && _positional) return audio->StopSound(source);
    source->Stop();
}

bool LoopingSound::IsPlaying() const { return _source && _source->IsPlaying(); }

}  // namespace mimsy
