#include "bake/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/Stage.h"

namespace bake::sound {
namespace {

constexpr float kSilence = 1e-4f;
/// Below this a tablet's speaker only rattles.
constexpr double kLowestHertz = 80;
/// The sound starts where it first reaches this share of its peak, and keeps this long before that.
constexpr float kLeadAmplitude = 0.01f;
constexpr double kLeadKept = 0.005;
constexpr double kLoudnessWindow = 0.05;
/// Windows with less than this share of the loudest one's power are pauses.
constexpr double kPausePower = 0.02;
/// A tail ends where it stays under this share of the peak.
constexpr float kTailAmplitude = 0.005f;
constexpr double kTailFade = 0.01;
/// Leaves room for the encoder's overshoot; the mixer's limiter holds what clips add up to.
constexpr float kPeakCeiling = -1.5f;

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

namespace {

/// Two Butterworth sections, a steep cut under the lowest notes that a small speaker plays. A loop is filtered twice
/// round, so that the filter has settled where the loop joins its start.
void CutLows(Recording& recording, bool loops) {
    const double w = 2 * std::numbers::pi * kLowestHertz / recording.rate, c = std::cos(w);
    for (const double q : {0.5411961, 1.3065630}) {
        const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
        for (int channel = 0; channel < recording.channels; ++channel) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (int round = loops ? 0 : 1; round < 2; ++round) {
                for (size_t i = channel; i < recording.samples.size(); i += recording.channels) {
                    const double x = recording.samples[i];
                    const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
                    x2 = x1, x1 = x, y2 = y1, y1 = y;
                    if (round == 1) recording.samples[i] = static_cast<float>(y);
                }
            }
        }
    }
}

/// Cuts the silence before the first sound down to a moment, and eases into it.
void TrimLead(Recording& recording) {
    std::vector<float>& samples = recording.samples;
    const float threshold = Peak(recording) * kLeadAmplitude;
    const auto onset = static_cast<size_t>(
        std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= threshold; }) - samples.begin());
    const size_t kept = recording.IndexAt(kLeadKept);
    const size_t start = onset > kept ? onset - onset % recording.channels - kept : 0;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(start));
    for (size_t i = 0; i < std::min(kept, samples.size()); ++i) samples[i] *= static_cast<float>(i) / kept;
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

}  // namespace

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

void Clean(Recording& recording, bool loops) {
    RefuseSilence(recording);
    CutLows(recording, loops);
    if (loops) return;
    TrimLead(recording);
    TrimTail(recording);
}

void FadeOut(Recording& recording, double seconds) {
    const size_t frames = std::min(recording.Frames(), recording.IndexAt(seconds) / recording.channels);
    const size_t first = recording.Frames() - frames;
    for (size_t frame = first; frame < recording.Frames(); ++frame) {
        const double left = static_cast<double>(recording.Frames() - frame) / static_cast<double>(frames);
        const auto gain = static_cast<float>((1 - std::cos(left * std::numbers::pi)) / 2);
        for (int channel = 0; channel < recording.channels; ++channel)
            recording.samples[frame * recording.channels + channel] *= gain;
    }
}

void FoldIntoLoop(Recording& recording, double seconds) {
    const size_t length = recording.IndexAt(seconds);
    if (length == 0) throw ContentError("The loop has no length.");
    for (size_t i = length; i < recording.samples.size(); ++i) recording.samples[i % length] += recording.samples[i];
    recording.samples.resize(length);
}

namespace {

/// How far the peaks of a sharp sound, such as a click, may be turned down so that it is as loud as the rest: its
/// attack is a few milliseconds, which the ear hardly notices as softer.
constexpr float kMostSoftening = 10.0f;
constexpr double kSofteningAttackSeconds = 0.002;
constexpr double kSofteningReleaseSeconds = 0.04;

/// Holds every frame under `ceiling` by a gain that falls in a short ramp before each peak and rises slowly after it,
/// so the shape of the sound stays and nothing is clipped.
void SoftenPeaks(Recording& recording, float ceiling) {
    const size_t frames = recording.Frames();
    const auto channels = static_cast<size_t>(recording.channels);
    std::vector<float> gains(frames, 1.0f);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t channel = 0; channel < channels; ++channel) {
            const float sample = std::abs(recording.samples[frame * channels + channel]);
            if (sample > ceiling) gains[frame] = std::min(gains[frame], ceiling / sample);
        }
    }
    const auto attack = static_cast<float>(1.0 / (kSofteningAttackSeconds * recording.rate));
    const auto release = static_cast<float>(1.0 / (kSofteningReleaseSeconds * recording.rate));
    for (size_t frame = frames; frame-- > 1;) gains[frame - 1] = std::min(gains[frame - 1], gains[frame] + attack);
    for (size_t frame = 1; frame < frames; ++frame) gains[frame] = std::min(gains[frame], gains[frame - 1] + release);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t channel = 0; channel < channels; ++channel)
            recording.samples[frame * channels + channel] *= gains[frame];
    }
}

}  // namespace

void Level(Recording& recording, float loudness, float offset, bool loops) {
    const float wanted = loudness + offset - Loudness(recording);
    const float allowed = kPeakCeiling - PeakDecibels(recording) + kMostSoftening;
    // An author who asks for more than the standard is told when the peaks cannot give it.
    if (offset > 0 && wanted > allowed) throw ContentError("The sound clips at that level. Lower its level.");
    Amplify(recording, std::min(wanted, allowed));
    if (PeakDecibels(recording) > kPeakCeiling) {
        SoftenPeaks(recording, std::pow(10.0f, kPeakCeiling / 20.0f));
        // A gain that dips under the peaks of a lopsided wave leaves an offset behind, which the filter takes out
        // again; its small overshoot is then taken back.
        CutLows(recording, loops);
        Amplify(recording, std::min(0.0f, kPeakCeiling - PeakDecibels(recording)));
    }
    if (Peak(recording) >= 1.0f) throw ContentError("The sound clips. Lower its level.");
}

}  // namespace bake::sound
