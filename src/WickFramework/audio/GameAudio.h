#pragma once

#include "engine/audio/AudioSource.h"

namespace wick {

/// One sound as content sets it, and the ways to play it through the AudioCoreManager.
struct GameAudio {
    static void Describe(engine::Schema<GameAudio>& schema);

    GameAudio() = default;
    GameAudio(engine::Ref<engine::AudioClip> clip, bool loop) : Clip(clip), Loop(loop) {}

    void Play() const;
    engine::Ref<engine::AudioSource> PlayAndGetSource() const;
    engine::Ref<engine::AudioSource> PlayAsMusic() const;
    void PlayAsNarration(bool cutPrevious = false) const;

    engine::Ref<engine::AudioClip> Clip;
    float Volume = 1;
    /// Each play is up to a tenth higher or lower.
    bool RandomPitch = false;
    /// Only a sound with a source of its own can loop: see PlayAndGetSource.
    bool Loop = false;
    /// An author's note.
    bool Implemented = false;
};

}  // namespace wick
