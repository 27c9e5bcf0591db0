#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/audio/Voice.h"

namespace engine {

class AudioClip;

/// Where voices are mixed: the speakers, or memory. There is at most one at a time. Private to the audio engine.
class AudioOutput {
public:
    /// Null on a machine without sound. It may take a while, and may be called on any thread.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// Mixes in stereo, and only when asked to.
    static std::unique_ptr<AudioOutput> OpenMemory(int rate);
    ~AudioOutput();

    /// Throws std::runtime_error when the clip cannot be decoded or no voice is free.
    std::unique_ptr<Voice> Start(AudioClip& clip, double seconds);
    /// For speakers: holds every voice where it is.
    void SetPaused(bool paused);
    /// For memory: fills `samples` with the next stretch of the mix, interleaved.
    void Render(std::span<float> samples);

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);
    const SampleBuffer& Decoded(AudioClip& clip);

    std::unique_ptr<Device> _device;
    std::unordered_map<const AudioClip*, SampleBuffer> _decoded;
};

}  // namespace engine
