/*
 * Records stretches of the game's mix and measures how loud one channel of them is.
 */
#include "support/SoundTest.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"

using namespace engine;

Ref<AudioClip> SoundTest::Clip(const std::string& path) { return Assets::Load<AudioClip>("audio/" + path); }

float SoundTest::Loudness(const Mix& mix, Channel channel) {
    double sum = 0;
    for (std::size_t i = channel; i < mix.samples.size(); i += Mix::kChannels) sum += mix.samples[i] * mix.samples[i];
    // Channels are interleaved, so one channel has only size / kChannels samples to average over.
    return static_cast<float>(std::sqrt(sum * Mix::kChannels / static_cast<double>(mix.samples.size())));
}

Mix SoundTest::Record(float seconds) {
    // Drops what was mixed earlier, so that the second take holds only the wait.
    Use<AudioSystem>().TakeMix();
    Wait(seconds);
    return Use<AudioSystem>().TakeMix();
}

float SoundTest::Listen(float seconds) {
    constexpr float kEasingSeconds = 0.1f;
    Record(kEasingSeconds);
    return Loudness(Record(seconds));
}
