#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mix.h"
#include "support/GameTest.h"

/// A game test that listens to the mix.
class SoundTest : public GameTest {
protected:
    /// A root mean square, with full scale at 1. Every baked clip is well over kAudible.
    static constexpr float kAudible = 0.005f;
    static constexpr float kInaudible = 0.0001f;
    enum Channel { kLeft, kRight };

    /// A clip by its path under audio/.
    static Ref<engine::AudioClip> Clip(const std::string& path);
    static float Loudness(const engine::Mix& mix, Channel channel = kLeft);

    /// Plays on for so long, and returns what was heard meanwhile.
    engine::Mix Record(float seconds);
    /// How loud the next stretch is, once the mixer has eased into the latest change.
    float Listen(float seconds = 0.3f);
};
