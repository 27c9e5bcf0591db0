#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

/// A looping effect that a game starts and stops again and again: the patter of a walk, the scratch of a pen while a
/// line is drawn, the whirr of wheels during a race, the roll of a ball while it moves. It keeps one source, made at
/// its first start, and plays that again at every later start, so a game of many strokes leaves no heap of stopped
/// sources behind until its scene ends. While effects are muted it holds none and does nothing. Its owner stops it when
/// it is disabled.
class SoundLoop {
public:
    /// The source now, silent, for a game that holds it from the beginning.
    void Prepare(engine::Ref<engine::AudioClip> clip);
    /// From the start of the clip, or on from where a pause left it, unless it is playing already. Another clip
    /// replaces the one held.
    void Start(engine::Ref<engine::AudioClip> clip);
    /// Silent, to go on from there at the next start.
    void Pause();
    /// At once. The source is kept for the next start.
    void Stop();
    void SetVolume(float volume);

    bool IsPlaying() const;
    /// Empty before the first start, and while effects are muted.
    engine::Ref<engine::AudioSource> Source() const { return _source; }

private:
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace mimsy
