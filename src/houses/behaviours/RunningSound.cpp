#include "houses/behaviours/RunningSound.h"

#include "app/audio/AudioManager.h"

namespace mimsy {

using namespace engine;

void RunningSound::Start(Ref<AudioClip> clip, Vec2 where) {
    if (IsRunning()) return;
    const auto audio = AudioManager::Get();
    // Muted, or without the shell, it has no source.
    _source = audio ? audio->PlaySound(clip, where, /*fadeIn=*/true, /*loop=*/true) : nullptr;
}

void RunningSound::Stop() {
    // To StopSound, no source means every sound in the house.
    if (!_source) return;
    if (const auto audio = AudioManager::Get()) audio->StopSound(_source);
    _source = nullptr;
}

bool RunningSound::IsRunning() const { return _source && _source->IsPlaying(); }

}  // namespace mimsy
