#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

/// Longer clips are streamed; shorter ones are decoded once and kept.
constexpr float kLongestKeptSeconds = 4;

}  // namespace

struct AudioOutput::Device {
    /// Null when the handle is, or when it gives no context. `attributes` end with 0.
    static std::unique_ptr<Device> Open(ALCdevice* handle, std::initializer_list<ALCint> attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        device->handle = handle;
        device->context = alcCreateContext(handle, attributes.begin());
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        // Sources work out their own fall-off, so that it is the same with and without a device.
        alDistanceModel(AL_NONE);
        return device;
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    auto device = Device::Open(alcOpenDevice(nullptr), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    return std::unique_ptr<AudioOutput>(device ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenMemory(int rate) {
    auto device = Device::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                               {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (!device) throw std::runtime_error("The sound mixer cannot render into memory.");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

AudioOutput::~AudioOutput() = default;

std::unique_ptr<Voice> AudioOutput::Start(AudioClip& clip, double seconds) {
    if (clip.Length() <= kLongestKeptSeconds) return std::make_unique<Voice>(Decoded(clip), seconds);
    return std::make_unique<Voice>(std::make_unique<VorbisReader>(clip.Encoded()), seconds);
}

const SampleBuffer& AudioOutput::Decoded(AudioClip& clip) {
    if (!_decoded.contains(&clip)) {
        VorbisReader reader(clip.Encoded());
        _decoded[&clip].Fill(reader.Read(clip.Frames()), reader);
    }
    return _decoded.at(&clip);
}

void AudioOutput::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->handle); }

void AudioOutput::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace engine
