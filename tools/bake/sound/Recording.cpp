#include "bake/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/Stage.h"

namespace bake::sound {
namespace {

constexpr float kSilence = 1e-4f;
constexpr float kRumbleHertz = 25.0f;
constexpr double kLoudnessWindow = 0.05;
/// Windows with less than this share of the loudest one's power are pauses.
constexpr double kPausePower = 0.02;
/// A tail ends where it stays under this share of the peak.
constexpr float kTailAmplitude = 0.005f;
constexpr double kTailFade = 0.01;
/// Leaves room for the encoder's overshoot and for other sounds in the mix.
constexpr float kPeakCeiling = -3.0f;

float Peak(const Recording& recording) {
    float peak = 0.0f;
    for (const float sample : recording.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void RefuseSilence(const Recording& recording) {
    if (Peak(recording) < kSilence) throw ContentError("The sound is silent.");
}

std::vector<double> WindowPowers(const Recording& recording) {
    const size_t window = recording.IndexAt(kLoudnessWindow);
    std::vector<double> powers(recording.samples.size() / window + 1);
    for (size_t i = 0; i < recording.samples.size(); ++i)
        powers[i / window] += recording.samples[i] * recording.samples[i] / static_cast<double>(window);
    return powers;
}

}  // namespace

size_t Recording::IndexAt(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate)) * channels; }

float PeakDecibels(const Recording& recording) {
    RefuseSilence(recording);
    return 20.0f * std::log10(Peak(recording));
}

float Loudness(const Recording& recording) {
    RefuseSilence(recording);
    const std::vector<double> powers = WindowPowers(recording);
    const double gate = std::ranges::max(powers) * kPausePower;
    double sum = 0.0;
    int count = 0;
    for (const double power : powers) {
        if (power >= gate) {
            sum += power;
            ++count;
        }
    }
    return static_cast<float>(10.0 * std::log10(sum / count));
}

void Amplify(Recording& recording, float decibels) {
    const float factor = std::pow(10.0f, decibels / 20.0f);
    for (float& sample : recording.samples) sample *= factor;
}

void RemoveRumble(Recording& recording) {
    const float follow = 2.0f * std::numbers::pi_v<float> * kRumbleHertz / static_cast<float>(recording.rate);
    std::vector<float> rumbles(recording.channels);
    for (size_t i = 0; i < recording.samples.size(); ++i) {
        float& rumble = rumbles[i % recording.channels];
        rumble += follow * (recording.samples[i] - rumble);
        recording.samples[i] -= rumble;
    }
}

Recording ToMono(const Recording& recording) {
    Recording mono{.samples = std::vector<float>(recording.Frames()), .rate = recording.rate};
    for (size_t i = 0; i < recording.samples.size(); ++i)
        mono.samples[i / recording.channels] += recording.samples[i] / static_cast<float>(recording.channels);
    return mono;
}

void MixIn(Recording& mix, const Recording& layer, double at) {
    const size_t start = mix.IndexAt(at);
    mix.samples.resize(std::max(mix.samples.size(), start + layer.samples.size()));
    for (size_t i = 0; i < layer.samples.size(); ++i) mix.samples[start + i] += layer.samples[i];
}

void TrimTail(Recording& recording) {
    std::vector<float>& samples = recording.samples;
    const float threshold = Peak(recording) * kTailAmplitude;
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < threshold) --end;

    const size_t fade = recording.IndexAt(kTailFade);
    samples.resize(std::min(samples.size(), end - end % recording.channels + fade));
    for (size_t i = 0; i < std::min(fade, samples.size()); ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void FoldIntoLoop(Recording& recording, double seconds) {
    const size_t length = recording.IndexAt(seconds);
    if (length == 0) throw ContentError("The loop has no length.");
    for (size_t i = length; i < recording.samples.size(); ++i) recording.samples[i % length] += recording.samples[i];
    recording.samples.resize(length);
}

void Level(Recording& recording, float loudness, float offset) {
    const float wanted = loudness - Loudness(recording);
    const float allowed = kPeakCeiling - PeakDecibels(recording);
    Amplify(recording, std::min(wanted, allowed) + offset);
    if (Peak(recording) >= 1.0f) throw ContentError("The sound clips. Lower its level.");
}

}  // namespace bake::sound
