/*
 * Feeds generated tones to the limiter and inspects its output and gain. One test drives it with
 * bursts above the ceiling and watches both the peaks and how far the gain moves from frame to
 * frame. The other passes a quiet tone through and expects the same samples back, late by the
 * look-ahead.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kRate = 44100;

struct Burst {
    const char* name;
    float quiet;
    float loud;
    float loudSeconds;
};

/// A 440 Hz tone in stereo, at `loud` for a while in the middle and at `quiet` around it.
std::vector<float> Tone(const Burst& burst) {
    // One second of sound, loud from the quarter second on. The right channel is the left one
    // negated: both have the same peaks, though their sum is zero.
    std::vector<float> samples;
    const int frames = kRate;
    const int loudFrom = kRate / 4;
    const int loudTo = loudFrom + static_cast<int>(burst.loudSeconds * kRate);
    for (int frame = 0; frame < frames; ++frame) {
        const float level = frame >= loudFrom && frame < loudTo ? burst.loud : burst.quiet;
        const float sample = level * std::sin(2 * std::numbers::pi_v<float> * 440 * frame / kRate);
        samples.insert(samples.end(), {sample, -sample});
    }
    return samples;
}

TEST(LimiterTest, HoldsEveryPeakUnderTheCeilingWithoutAStepInTheGain) {
    const float ceiling = std::pow(10.0f, Limiter::kCeilingDecibels / 20);
    // The bursts range from a click of 22 frames (0.0005 * 44100) to a tone above the ceiling from
    // its first frame, where no quiet lead-in helps.
    for (const Burst& burst : {Burst{"a click", 0.1f, 4.0f, 0.0005f}, Burst{"a shout", 0.3f, 2.0f, 0.2f},
                               Burst{"all loud", 1.5f, 1.5f, 0}, Burst{"at the edge", 0.5f, 1.0f, 0.01f}}) {
        std::vector<float> samples = Tone(burst);
        Limiter limiter(kRate, 2);
        float peak = 0;
        float largestStep = 0;
        float gain = 1;
        // In uneven stretches, as a sound card asks for them.
        for (std::size_t at = 0; at < samples.size();) {
            // Twice a whole number, so a stretch never splits a stereo frame: 2 samples at 0, then
            // 6 at 2, then 18 at 8.
            const std::size_t count = std::min<std::size_t>(2 * (1 + at % 700), samples.size() - at);
            for (std::size_t i = 0; i < count; i += 2) {
                // Takes one stereo frame per call, so that the gain can be compared from frame to
                // frame.
                limiter.Process(std::span(samples).subspan(at + i, 2));
                largestStep = std::max(largestStep, std::abs(limiter.Gain() - gain));
                gain = limiter.Gain();
            }
            at += count;
        }
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_LE(peak, ceiling * 1.0001f) << burst.name;
        EXPECT_LT(largestStep, 0.05f) << burst.name;
    }
}

TEST(LimiterTest, LeavesAQuietMixAsItIsButLater) {
    const std::vector<float> original = Tone({"quiet", 0.05f, 0.1f, 0.05f});
    std::vector<float> samples = original;
    Limiter limiter(kRate, 2);
    limiter.Process(samples);
    // Counted in samples, two per frame. A look-ahead of 0.002 s would round to 88 frames, giving
    // a lag of 87 frames or 174 samples.
    const auto delay = static_cast<std::size_t>(2 * (std::lround(kRate * Limiter::kLookAheadSeconds) - 1));
    float worst = 0;
    for (std::size_t i = delay; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(samples[i] - original[i - delay]));
    EXPECT_LT(worst, 1e-6f);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

}  // namespace
}  // namespace engine
