#include "bake/sound/Singer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace bake::sound {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
/// The mouth and the pitch are looked up once for this many samples.
constexpr int kBlock = 64;
constexpr int kHarmonics = 32;
constexpr float kHighestHarmonic = 7000.0f;
/// Wider than in speech, or the sparse harmonics of a high voice would flare as they cross a resonance.
constexpr std::array kBandwidths = {220.0f, 240.0f, 330.0f};
constexpr std::array kFormantStrengths = {1.0f, 0.8f, 0.3f};
constexpr float kRollOff = 0.7f;
constexpr float kAttack = 0.018f;
constexpr float kLongestRelease = 0.16f;
constexpr float kGrowlRate = 33.0f;
constexpr float kJitterSemitones = 0.18f;
constexpr float kHissStrength = 0.25f;
constexpr float kHissDamping = 0.88f;

constexpr float kCrowdSemitones = 5.0f;
constexpr float kCrowdSpread = 0.15f;
constexpr float kCrowdDelay = 0.1f;

using Spectrum = std::array<float, kHarmonics>;

/// From -1 to 1. The standard's distributions differ between libraries, and a bake must not.
float Noise(std::minstd_rand& random) {
    return 2.0f * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1.0f;
}

float Transpose(float hertz, float semitones) { return hertz * std::exp2(semitones / 12.0f); }

/// How much of a frequency the mouth lets through. A mouth that is nearly shut muffles all but its lowest resonance.
float Resonance(float hertz, const Mouth& mouth) {
    float sum = 0.0f;
    for (size_t i = 0; i < mouth.formants.size(); ++i) {
        const float distance = (hertz - mouth.formants[i]) / kBandwidths[i];
        const float openness = i == 0 ? 1.0f : mouth.tone * mouth.tone;
        sum += kFormantStrengths[i] * openness / (1.0f + distance * distance);
    }
    return sum;
}

/// The strength of each harmonic of `pitch` as it leaves the mouth, at a total amplitude of `level`.
Spectrum Harmonics(float pitch, const Mouth& mouth, const Timbre& timbre, float level) {
    Spectrum spectrum{};
    float power = 0.0f;
    for (int i = 0; i < kHarmonics && (i == 0 || pitch * static_cast<float>(i + 1) < kHighestHarmonic); ++i) {
        const auto number = static_cast<float>(i + 1);
        spectrum[i] = std::pow(number, timbre.bright - kRollOff) * Resonance(pitch * number * timbre.size, mouth);
        power += spectrum[i] * spectrum[i];
    }
    for (float& strength : spectrum) strength *= level / std::sqrt(power);
    return spectrum;
}

float Envelope(float time, float length) {
    const float rise = std::clamp(time / kAttack, 0.0f, 1.0f);
    const float fall = std::clamp((length - time) / std::min(kLongestRelease, 0.35f * length), 0.0f, 1.0f);
    return rise * fall * fall * (3.0f - 2.0f * fall);
}

/// A voice as a stack of harmonics shaped by the mouth, with breath through the mouth's second resonance.
class Throat {
public:
    Throat(const Timbre& timbre, std::minstd_rand& random) : _timbre(timbre), _random(random) {}

    void Sing(const Syllable& syllable, Recording& out) {
        const float length = syllable.Seconds() / _timbre.speed;
        if (syllable.IsRest()) {
            out.samples.resize(out.samples.size() + out.IndexAt(length));
            return;
        }
        for (float time = 0.0f; time < length + kAttack; time += kBlock * kSampleSeconds) {
            const float progress = std::min(time / length, 1.0f);
            const Mouth mouth = syllable.MouthAt(progress);
            const float level = Envelope(time, length);
            const float pitch = Transpose(_timbre.pitch, syllable.SemitonesAt(progress) * _timbre.range + Waver(time));
            const float growl = 1.0f - _timbre.growl * (0.5f + 0.5f * std::sin(kTurn * kGrowlRate * time));

            const size_t start = out.samples.size();
            out.samples.resize(start + kBlock);
            AddTone(&out.samples[start], pitch, Harmonics(pitch, mouth, _timbre, level * mouth.tone * growl));
            AddHiss(&out.samples[start], mouth.formants[1] / _timbre.size,
                    level * (mouth.hiss + mouth.tone * _timbre.breath));
        }
    }

private:
    /// Vibrato and a little unsteadiness, in semitones: a perfectly even pitch sounds like a machine.
    float Waver(float time) {
        _jitter = 0.9f * _jitter + 0.4f * Noise(_random);
        return _timbre.vibrato * std::sin(kTurn * _timbre.flutter * time) + kJitterSemitones * _jitter;
    }

    void AddTone(float* block, float pitch, const Spectrum& target) {
        for (int i = 0; i < kBlock; ++i) {
            _phase = std::fmod(_phase + kTurn * pitch * kSampleSeconds, kTurn);
            const float t = static_cast<float>(i + 1) / kBlock;
            // Each harmonic's sine follows from the two below it.
            const float twiceCosine = 2.0f * std::cos(_phase);
            float below = 0.0f;
            float sine = std::sin(_phase);
            for (int harmonic = 0; harmonic < kHarmonics; ++harmonic) {
                block[i] += sine * (_spectrum[harmonic] + t * (target[harmonic] - _spectrum[harmonic]));
                below = std::exchange(sine, twiceCosine * sine - below);
            }
        }
        _spectrum = target;
    }

    void AddHiss(float* block, float centre, float level) {
        const float angle = kTurn * centre * kSampleSeconds;
        const float feedback = 2.0f * kHissDamping * std::cos(angle);
        const float input = level * std::sin(angle) * kHissStrength;
        for (int i = 0; i < kBlock; ++i) {
            const float next = input * Noise(_random) + feedback * _hiss - kHissDamping * kHissDamping * _hissBefore;
            _hissBefore = std::exchange(_hiss, next);
            block[i] += next;
        }
    }

    Timbre _timbre;
    std::minstd_rand& _random;
    Spectrum _spectrum{};
    float _phase = 0.0f;
    float _jitter = 0.0f;
    float _hiss = 0.0f;
    float _hissBefore = 0.0f;
};

Timbre OneOfACrowd(Timbre timbre, std::minstd_rand& random) {
    timbre.pitch = Transpose(timbre.pitch, kCrowdSemitones * Noise(random));
    for (float* trait : {&timbre.size, &timbre.speed, &timbre.flutter, &timbre.range})
        *trait *= 1.0f + kCrowdSpread * Noise(random);
    return timbre;
}

}  // namespace

Recording Sing(const Song& song, const Timbre& timbre, int singers) {
    std::minstd_rand random;
    Recording mix;
    for (int singer = 0; singer < singers; ++singer) {
        const bool leads = singer == 0;
        Throat throat(leads ? timbre : OneOfACrowd(timbre, random), random);
        Recording solo;
        for (const Syllable& syllable : song) throat.Sing(syllable, solo);
        MixIn(mix, solo, leads ? 0.0f : kCrowdDelay * (1.0f + Noise(random)));
    }
    return mix;
}

}  // namespace bake::sound
