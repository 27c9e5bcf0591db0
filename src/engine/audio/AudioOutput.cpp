#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mix.h"

namespace engine {
namespace {

/// Longer clips are streamed; shorter ones are decoded once and kept.
constexpr float kLongestKeptSeconds = 4;
/// About 23 ms at a time: soon enough to answer a touch, and long enough never to run dry.
constexpr Uint16 kSpeakerFrames = 1024;

}  // namespace

/// The mixer always renders into memory, and through the limiter. For the speakers, the sound card's own thread asks
/// it for each stretch, so the sound plays on however the frames are paced.
struct AudioOutput::Device {
    /// Null when the mixer gives no context.
    static std::unique_ptr<Device> Open(int rate) {
        ALCdevice* handle = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>(handle, rate);
        const ALCint attributes[] = {ALC_FREQUENCY,
                                     rate,
                                     ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
        device->context = alcCreateContext(handle, attributes);
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        // Sources work out their own fall-off, so that it is the same with and without a device.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, std::pow(10.0f, Mix::kMasterDecibels / 20));
        return device;
    }

    Device(ALCdevice* handle, int rate) : handle(handle), limiter(rate, Mix::kChannels) {}

    ~Device() {
        if (speakers) SDL_CloseAudioDevice(speakers);
        if (hasAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    void Render(std::span<float> samples) {
        alcRenderSamplesSOFT(handle, samples.data(), static_cast<ALCsizei>(samples.size() / Mix::kChannels));
        limiter.Process(samples);
    }

    static void FillSpeakers(void* self, Uint8* bytes, int length) {
        static_cast<Device*>(self)->Render({reinterpret_cast<float*>(bytes), length / sizeof(float)});
    }

    /// False when there is no sound card.
    bool OpenSpeakers(int rate) {
        hasAudioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!hasAudioSubsystem) return false;
        const SDL_AudioSpec wanted{.freq = rate,
                                   .format = AUDIO_F32SYS,
                                   .channels = Mix::kChannels,
                                   .samples = kSpeakerFrames,
                                   .callback = FillSpeakers,
                                   .userdata = this};
        speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (speakers) SDL_PauseAudioDevice(speakers, 0);
        return speakers != 0;
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    Limiter limiter;
    bool hasAudioSubsystem = false;
    SDL_AudioDeviceID speakers = 0;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    auto device = Device::Open(Mix::kRate);
    if (!device || !device->OpenSpeakers(Mix::kRate)) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenMemory(int rate) {
    auto device = Device::Open(rate);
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

void AudioOutput::SetPaused(bool paused) {
    if (_device->speakers) SDL_PauseAudioDevice(_device->speakers, paused ? 1 : 0);
}

void AudioOutput::Render(std::span<float> samples) { _device->Render(samples); }

}  // namespace engine
