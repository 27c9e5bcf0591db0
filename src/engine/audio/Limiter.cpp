#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// How long the leveller listens before it acts, and how fast it turns down or back up.
constexpr float kLevelSeconds = 0.15f;
constexpr float kLevellingDecibelsPerSecond = 30;

}  // namespace

Limiter::Limiter(int rate, int channels)
    : _channels(channels),
      _lookAhead(std::max(1, static_cast<int>(std::lround(rate * kLookAheadSeconds)))),
      _ceiling(std::pow(10.0f, kCeilingDecibels / 20)),
      _release(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(rate)))),
      _delayed(static_cast<std::size_t>(_lookAhead * channels)),
      _needed(static_cast<std::size_t>(_lookAhead), 1.0f),
      _lowest(static_cast<std::size_t>(_lookAhead), 1.0f),
      _lowestSum(_lookAhead),
      _level(std::pow(10.0f, kLevelDecibels / 10)),
      _levelFollow(1 - std::exp(-1 / (kLevelSeconds * static_cast<float>(rate)))),
      _levelStep(kLevellingDecibelsPerSecond * std::numbers::ln10_v<float> / 20 / static_cast<float>(rate)) {}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + _channels <= samples.size(); i += _channels) ProcessFrame(&samples[i]);
}

/// The gain that leaves is the mean, over the look-ahead, of the lowest gain that each window of it needs. Every window
/// that enters the mean holds the frame that leaves with it, so the mean is never above what that frame needs, and it
/// moves in a straight line instead of a step.
void Limiter::ProcessFrame(float* frame) {
    const float levelling = Level(frame);
    for (int channel = 0; channel < _channels; ++channel) frame[channel] *= levelling;
    float peak = 0;
    for (int channel = 0; channel < _channels; ++channel) peak = std::max(peak, std::abs(frame[channel]));
    _needed[_position] = peak > _ceiling ? _ceiling / peak : 1.0f;
    const float lowest = *std::ranges::min_element(_needed);
    _lowestSum += lowest - _lowest[_position];
    _lowest[_position] = lowest;
    const auto mean = static_cast<float>(_lowestSum / _lookAhead);
    _gain = std::min(mean, _gain + _release * (1 - _gain));

    // The oldest frame in the ring is the one that every window in the mean holds.
    std::copy_n(frame, _channels, &_delayed[static_cast<std::size_t>(_position * _channels)]);
    _position = (_position + 1) % _lookAhead;
    const float* oldest = &_delayed[static_cast<std::size_t>(_position * _channels)];
    for (int channel = 0; channel < _channels; ++channel) frame[channel] = oldest[channel] * _gain;
}

float Limiter::Level(const float* frame) {
    double power = 0;
    for (int channel = 0; channel < _channels; ++channel) power += frame[channel] * frame[channel];
    _power += _levelFollow * (power - _power);
    const float wanted = std::clamp(static_cast<float>(std::sqrt(_level / std::max(_power, 1e-12))),
                                    std::pow(10.0f, kDeepestLevellingDecibels / 20), 1.0f);
    _levelling = std::clamp(wanted, _levelling * (1 - _levelStep), _levelling * (1 + _levelStep));
    return _levelling;
}

}  // namespace engine
