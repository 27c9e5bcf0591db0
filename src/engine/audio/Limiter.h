#pragma once

#include <span>
#include <vector>

namespace engine {

/// Holds the whole mix under a ceiling, however many sounds pile up. First it levels: when many sounds keep the mix
/// loud for a while, it turns the whole down slowly, so that a busy place is no louder than a calm one while each sound
/// keeps its place over the others. Then it limits the peaks: it listens a little ahead, so that the gain is already
/// down when a peak arrives, and lets the gain back up slowly, so that nothing pumps or distorts. The mix comes out
/// later by that look-ahead.
class Limiter {
public:
    /// In decibels from full scale, per sample. The peaks between samples rise a little higher.
    static constexpr float kCeilingDecibels = -1.8f;
    static constexpr float kLookAheadSeconds = 0.002f;
    static constexpr float kReleaseSeconds = 0.15f;
    /// The loudness, in decibels of the power of all channels together, over which the leveller turns the mix down,
    /// and by how much at most.
    static constexpr float kLevelDecibels = -17.5f;
    static constexpr float kDeepestLevellingDecibels = -15;

    Limiter(int rate, int channels);

    /// Interleaved samples, changed in place. Call it with every stretch of the mix in turn.
    void Process(std::span<float> samples);
    /// The gain now applied: 1 while the mix is under the ceiling.
    float Gain() const { return _gain; }

private:
    void ProcessFrame(float* frame);
    float Level(const float* frame);

    int _channels;
    int _lookAhead;
    float _ceiling;
    float _release;
    /// Rings of `_lookAhead` frames: the delayed samples, the gain each frame needs, and the window's lowest gain.
    std::vector<float> _delayed;
    std::vector<float> _needed;
    std::vector<float> _lowest;
    double _lowestSum;
    int _position = 0;
    float _gain = 1;
    /// The leveller's: how loud the mix has lately been, and the gain that answers it.
    float _level;
    float _levelFollow;
    float _levelStep;
    double _power = 0;
    float _levelling = 1;
};

}  // namespace engine
