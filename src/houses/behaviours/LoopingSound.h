#pragma once

#include "WickFramework/audio/GameAudio.h"

namespace mimsy {

/// A sound that goes on while something runs (a pour, a hum) and is stopped when it ends. While effects are muted there
/// is no source to stop, so it keeps none; starting twice keeps one going.
class LoopingSound {
public:
    void Start(const wick::GameAudio& sound);
    void Stop();
    bool IsPlaying() const;

private:
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace mimsy
