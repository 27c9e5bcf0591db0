#include "listen/Meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace listen {
namespace {

constexpr double kPi = std::numbers::pi;

/// One second-order section, run sample by sample on one channel.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// The ear's weighting for loudness: a shelf that lifts the highs by 4 dB, and a gentle cut of the lows.
std::vector<Biquad> EarWeighting(int rate) {
    const double shelfHertz = 1681.974450955533, shelfGain = 3.999843853973347, shelfQ = 0.7071752369554196;
    double k = std::tan(kPi * shelfHertz / rate);
    const double vh = std::pow(10.0, shelfGain / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / shelfQ + k * k;
    const Biquad shelf{(vh + vb * k / shelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / shelfQ + k * k) / a0};
    const double cutHertz = 38.13547087602444, cutQ = 0.5003270373238773;
    k = std::tan(kPi * cutHertz / rate);
    a0 = 1 + k / cutQ + k * k;
    const Biquad cut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / cutQ + k * k) / a0};
    return {shelf, cut};
}

/// A steep low-pass, four Butterworth sections: what passes is what a small speaker cannot play.
std::vector<Biquad> LowPass(int rate, double hertz) {
    std::vector<Biquad> sections;
    // Eight poles, so that the notes just above the line hardly leak under it.
    for (const double q : {0.5097956, 0.6013449, 0.8999762, 2.5629154}) {
        const double w = 2 * kPi * hertz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        sections.push_back({(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
    }
    return sections;
}

/// The power of each channel through the filters, summed over the channels, for every block of `block` frames that
/// begins `hop` frames after the last.
std::vector<double> BlockPowers(const Sound& sound, const std::vector<Biquad>& filters, std::size_t block,
                                std::size_t hop) {
    std::vector<double> squares(sound.Frames());
    for (int channel = 0; channel < sound.channels; ++channel) {
        std::vector<Biquad> chain = filters;
        for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
            double value = sound.samples[frame * sound.channels + channel];
            for (Biquad& filter : chain) value = filter(value);
            squares[frame] += value * value;
        }
    }
    std::vector<double> powers;
    for (std::size_t start = 0; start + block <= squares.size(); start += hop) {
        powers.push_back(std::accumulate(squares.begin() + start, squares.begin() + start + block, 0.0) / block);
    }
    return powers;
}

/// How a short sound's span is found: slices of 10 ms, each within 20 dB of the loudest, in a row.
constexpr double kSlicingSeconds = 0.01;
constexpr double kSoundingShare = 100;
constexpr double kShortestWindowSeconds = 0.1;
constexpr double kWindowSeconds = 0.4;
constexpr double kEndingSeconds = 0.05;

float ToLufs(double power) { return power > 0 ? static_cast<float>(-0.691 + 10 * std::log10(power)) : kSilence; }

std::vector<double> LoudnessBlocks(const Sound& sound) {
    const auto block = static_cast<std::size_t>(0.4 * sound.rate);
    std::vector<double> powers = BlockPowers(sound, EarWeighting(sound.rate), block, block / 4);
    // A clip shorter than a block is measured as one block, padded with silence.
    if (powers.empty() && sound.Frames() > 0) {
        Sound padded = sound;
        padded.samples.resize(block * sound.channels);
        powers = BlockPowers(padded, EarWeighting(sound.rate), block, block);
    }
    return powers;
}

float Peak(const Sound& sound) {
    float peak = 0;
    for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Decibels(double share) { return share > 0 ? static_cast<float>(20 * std::log10(share)) : kSilence; }

}  // namespace

float IntegratedLoudness(const Sound& sound) {
    const std::vector<double> powers = LoudnessBlocks(sound);
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double power : powers) {
            if (ToLufs(power) > gate) sum += power, ++count;
        }
        return count ? sum / count : 0.0;
    };
    constexpr float kAbsoluteGate = -70, kRelativeGate = -10;
    return ToLufs(meanAbove(ToLufs(meanAbove(kAbsoluteGate)) + kRelativeGate));
}

float MomentaryLoudness(const Sound& sound) {
    // The ear sums a short sound over about its own length, so a click or a knock that rings for a tenth of a second,
    // or a clip of a few of them apart, is heard over the span of its loudest one and not over the usual window.
    const std::vector<Biquad> ear = EarWeighting(sound.rate);
    const auto slice = std::max<std::size_t>(1, static_cast<std::size_t>(kSlicingSeconds * sound.rate));
    const std::vector<double> slices = BlockPowers(sound, ear, std::min(slice, sound.Frames()), slice);
    if (slices.empty()) return kSilence;
    const double loudest = std::ranges::max(slices);
    std::size_t longestRun = 0;
    for (std::size_t run = 0; const double power : slices) {
        run = power * kSoundingShare >= loudest ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    const std::size_t window =
        std::clamp(longestRun * slice, static_cast<std::size_t>(kShortestWindowSeconds * sound.rate),
                   static_cast<std::size_t>(kWindowSeconds * sound.rate));
    const std::size_t block = std::min(sound.Frames(), window);
    if (block == 0) return kSilence;
    const std::vector<double> powers = BlockPowers(sound, ear, block, std::max<std::size_t>(1, block / 4));
    return powers.empty() ? kSilence : ToLufs(std::ranges::max(powers));
}

/// Four times over, between each pair of samples, by a windowed sinc.
float TruePeak(const Sound& sound) {
    constexpr int kOver = 4, kTaps = 12;
    std::vector<float> phases[kOver];
    for (int phase = 0; phase < kOver; ++phase) {
        for (int tap = -kTaps; tap < kTaps; ++tap) {
            const double x = tap + 1 - static_cast<double>(phase) / kOver;
            const double sinc = x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
            const double window = 0.5 + 0.5 * std::cos(kPi * x / (kTaps + 1));
            phases[phase].push_back(static_cast<float>(sinc * window));
        }
    }
    float peak = Peak(sound);
    const auto frames = static_cast<std::ptrdiff_t>(sound.Frames());
    for (int channel = 0; channel < sound.channels; ++channel) {
        const auto at = [&](std::ptrdiff_t frame) {
            return frame < 0 || frame >= frames ? 0.0f : sound.samples[frame * sound.channels + channel];
        };
        for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
            for (const std::vector<float>& taps : phases) {
                float value = 0;
                for (int tap = 0; tap < 2 * kTaps; ++tap) value += taps[tap] * at(frame + tap - kTaps + 1);
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return Decibels(peak);
}

float DcOffset(const Sound& sound) {
    if (sound.samples.empty()) return 0;
    return static_cast<float>(std::accumulate(sound.samples.begin(), sound.samples.end(), 0.0) / sound.samples.size());
}

float RumbleShare(const Sound& sound) {
    const std::size_t all = std::max<std::size_t>(1, sound.Frames());
    const double low = BlockPowers(sound, LowPass(sound.rate, 40), all, all).at(0);
    const double whole = BlockPowers(sound, {}, all, all).at(0);
    return whole > 0 ? std::max(kSilence, static_cast<float>(10 * std::log10(low / whole + 1e-12))) : kSilence;
}

float EndingLevel(const Sound& sound) {
    const auto slice = std::max<std::size_t>(1, static_cast<std::size_t>(kEndingSeconds * sound.rate));
    if (sound.Frames() < slice) return 0;
    const std::vector<double> powers = BlockPowers(sound, {}, slice, std::max<std::size_t>(1, slice / 2));
    Sound end{.channels = sound.channels, .rate = sound.rate};
    end.samples.assign(sound.samples.end() - static_cast<std::ptrdiff_t>(slice * sound.channels), sound.samples.end());
    const double last = BlockPowers(end, {}, slice, slice).front();
    const double loudest = std::max(last, std::ranges::max(powers));
    return last > 0 ? static_cast<float>(10 * std::log10(last / loudest)) : kSilence;
}

double LeadingSilence(const Sound& sound) {
    const float threshold = Peak(sound) / 100;
    std::size_t index = 0;
    while (index < sound.samples.size() && std::abs(sound.samples[index]) < threshold) ++index;
    return static_cast<double>(index / sound.channels) / sound.rate;
}

float EdgeClick(const Sound& sound) {
    if (sound.Frames() < 2) return 0;
    std::vector<float> steps;
    for (std::size_t i = sound.channels; i < sound.samples.size(); ++i) {
        steps.push_back(std::abs(sound.samples[i] - sound.samples[i - sound.channels]));
    }
    // For a click, the edge must jump further than the sound ever moves from one sample to the next within itself.
    const float steepest = *std::ranges::max_element(steps);
    float edge = 0;
    for (int channel = 0; channel < sound.channels; ++channel) {
        const float first = sound.samples[channel];
        const float last = sound.samples[sound.samples.size() - sound.channels + channel];
        // From silence in and out again, or, for a loop, from its end into its start.
        edge = std::max(edge, std::min(std::max(std::abs(first), std::abs(last)), std::abs(first - last)));
    }
    return steepest > 0 ? edge / steepest : 0;
}

bool Loops(const Sound& sound) {
    const float peak = Peak(sound);
    for (std::size_t i = sound.samples.size() - std::min<std::size_t>(sound.samples.size(), sound.channels);
         i < sound.samples.size(); ++i) {
        if (std::abs(sound.samples[i]) >= peak / 100) return true;
    }
    return false;
}

/// Autocorrelation over 40 ms windows, between 70 and 400 Hz, of the windows loud enough to be speech.
float VoicePitch(const Sound& sound) {
    const auto window = static_cast<std::size_t>(0.04 * sound.rate);
    const auto shortest = static_cast<std::size_t>(sound.rate / 400),
               longest = static_cast<std::size_t>(sound.rate / 70);
    std::vector<float> mono(sound.Frames());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) mono[i / sound.channels] += sound.samples[i];
    const float threshold = Peak(sound) / 10;
    std::vector<float> pitches;
    for (std::size_t start = 0; start + window + longest < mono.size(); start += window / 2) {
        const auto begin = mono.begin() + start;
        if (std::abs(*std::max_element(begin, begin + window,
                                       [](float a, float b) { return std::abs(a) < std::abs(b); })) < threshold) {
            continue;
        }
        double energy = 0;
        for (std::size_t i = 0; i < window; ++i) energy += begin[i] * begin[i];
        double best = 0;
        std::size_t bestLag = 0;
        for (std::size_t lag = shortest; lag <= longest; ++lag) {
            double sum = 0;
            for (std::size_t i = 0; i < window; ++i) sum += begin[i] * begin[i + lag];
            if (sum > best) best = sum, bestLag = lag;
        }
        if (bestLag && best > 0.5 * energy) pitches.push_back(static_cast<float>(sound.rate) / bestLag);
    }
    if (pitches.empty()) return 0;
    std::ranges::nth_element(pitches, pitches.begin() + pitches.size() / 2);
    return pitches[pitches.size() / 2];
}

}  // namespace listen
