#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

namespace mimsy {

/// A sound that goes on until it is stopped, such as running water, heard from where it runs. While effects are muted
/// it gets no source at all, and stopping it is then harmless: it never stops another sound in its place.
class RunningSound {
public:
    /// Fades in. Does nothing while it runs already.
    void Start(engine::Ref<engine::AudioClip> clip, engine::Vec2 where);
    void Stop();
    bool IsRunning() const;

private:
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace mimsy
