#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

/// A looping effect that a game starts and stops again and again: the patter of a walk, the scratch of a pen while a
/// line is drawn, the whirr of wheels during a race. It keeps one source, made at its first start, and plays that
/// again at every later start, so a game of many strokes leaves no heap of stopped sources behind until its scene
/// ends. While effects are muted it holds none and does nothing. Its owner stops it when it is disabled.
class SoundLoop {
public:
    /// From the start of the clip, unless it is playing already. A clip of its own replaces the one held.
    void Start(engine::Ref<engine::AudioClip> clip);
    /// At once. The source is kept for the next start.
    void Stop();

    bool IsPlaying() const;
    /// Empty before the first start, and while effects are muted.
    engine::Ref<engine::AudioSource> Source() const { return _source; }

private:
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace mimsy
