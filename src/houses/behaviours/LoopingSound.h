#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace mimsy {

/// A sound that goes on while something runs (a pour, a hum, water from a tap) and is stopped when it ends. While
/// effects are muted there is no source, so it keeps none, and stopping it is then harmless: it never stops another
/// sound in its place. Starting twice keeps one going.
class LoopingSound {
public:
    /// Through the game's mixer, as the clip's settings say, but looping.
    void Start(const wick::GameAudio& sound);
    /// Heard from where it runs, fading in.
    void Start(engine::Ref<engine::AudioClip> clip, engine::Vec2 where);
    void Stop();
    bool IsPlaying() const;

private:
    engine::Ref<engine::AudioSource> _source;
    /// A placed sound has an object of its own, which the house's sounds take away with it.
    bool _isPlaced = false;
};

}  // namespace mimsy
