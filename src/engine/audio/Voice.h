#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/VorbisReader.h"

namespace engine {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    /// Whether it comes from one place, even if its clip is stereo.
    bool positional = false;
    /// From -1, left, to 1, right.
    float pan = 0;
};

/// Decoded samples in the mixer's keeping. Private to the audio engine.
class SampleBuffer {
public:
    SampleBuffer();
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    void Fill(std::span<const std::int16_t> samples, const VorbisReader& format);
    unsigned Id() const { return _id; }
    bool IsStereo() const { return _isStereo; }

private:
    unsigned _id = 0;
    bool _isStereo = false;
};

/// One clip being heard. It starts with its first Update, and must not outlive its AudioOutput. Private to the audio
/// engine.
class Voice {
public:
    /// Plays samples that were decoded whole, from `seconds` in.
    Voice(const SampleBuffer& samples, double seconds);
    /// Decodes as it goes.
    Voice(std::unique_ptr<VorbisReader> stream, double seconds);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Once a frame.
    void Update(const VoiceSettings& settings);

private:
    explicit Voice(bool isStereo);

    void Apply(const VoiceSettings& settings) const;
    void FeedStream(bool loops);
    bool QueueNextChunk(bool loops);

    unsigned _source = 0;
    bool _isStereo;
    bool _hasStarted = false;
    std::unique_ptr<VorbisReader> _stream;
    /// A ring: chunks are queued and played in turn.
    std::vector<SampleBuffer> _chunks;
    std::size_t _nextChunk = 0;
};

}  // namespace engine
