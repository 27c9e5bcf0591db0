#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

/// A knock that is as loud as the blow that made it: a puck or a ball that only brushes something is heard softly,
/// one that is struck hard at full volume. Each knock plays on a source of its own, so that quick knocks overlap.
class ImpactSound {
public:
    /// A blow this fast is heard at full volume, and so is anything faster.
    explicit constexpr ImpactSound(float fullSpeed) : _fullSpeed(fullSpeed) {}

    /// From `kQuietest` for a touch that hardly moves anything, rising with the square root of the speed, which the
    /// ear hears as an even rise, up to 1 at the full speed.
    float VolumeAt(float speed) const;

    /// Empty with the sound off or without a clip.
    engine::Ref<engine::AudioSource> Play(engine::Ref<engine::AudioClip> clip, float speed) const;

    /// A blow too slight to notice is still heard, or a touch would seem to make no sound.
    static constexpr float kQuietest = 0.4f;

private:
    float _fullSpeed;
};

}  // namespace mimsy
