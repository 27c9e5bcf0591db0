#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/core/Math.h"

namespace mimsy {

/// A sound that goes on while something runs (a pour, a hum) and is stopped when it ends. While effects are muted there
/// is no source to stop, so it keeps none; starting twice keeps one going.
class LoopingSound {
public:
    void Start(const wick::GameAudio& sound);
    /// One that sounds from a place in the house, fainter the further it is from the view, and fades in.
    void StartAt(engine::Ref<engine::AudioClip> clip, engine::Vec2 worldPosition);
    /// Only its own source: never the other sounds of the house.
    void Stop();
    bool IsPlaying() const;

private:
    engine::Ref<engine::AudioSource> _source;
    bool _positional = false;
};

}  // namespace mimsy
