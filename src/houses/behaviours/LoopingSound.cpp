#include "houses/behaviours/LoopingSound.h"

namespace mimsy {

void LoopingSound::Start(const wick::GameAudio& sound) {
    if (IsPlaying()) return;
    wick::GameAudio looping = sound;
    looping.Loop = true;
    _source = looping.PlayAndGetSource();
}

void LoopingSound::Stop() {
    // Empty while effects are muted, and after the scene that played it has gone.
    if (_source) _source->Stop();
    _source = {};
}

bool LoopingSound::IsPlaying() const { return _source && _source->IsPlaying(); }

}  // namespace mimsy
