#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
namespace {

/// Together about six seconds, which carries music over the longest frame, the one that loads a place (half a second
/// on a desktop, a few times that on a slow tablet).
constexpr int kChunks = 64;
constexpr int kChunkFrames = 4096;
/// The ring fills over several frames, so that starting a tune costs no long one.
constexpr int kChunksPerUpdate = 3;
constexpr float kSpeakerAngle = Radians(30);
/// The mixer shares a mono sound between the speakers; this gives each the clip's own level, as stereo clips have.
constexpr float kMonoGain = 1.4142f;

int SourceValue(unsigned source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

SampleBuffer::SampleBuffer() { alGenBuffers(1, &_id); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &_id); }

void SampleBuffer::Fill(std::span<const std::int16_t> samples, const VorbisReader& format) {
    _isStereo = format.Channels() == 2;
    alBufferData(_id, _isStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.Rate());
}

Voice::Voice(bool isStereo) : _isStereo(isStereo) {
    alGenSources(1, &_source);
    if (!_source) throw std::runtime_error("too many sounds are playing");
    alSourcef(_source, AL_MAX_GAIN, kMonoGain);
    // The resamplers are listed from worst to best, and speech is stored at half the mixer's rate.
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Voice::Voice(const SampleBuffer& samples, double seconds) : Voice(samples.IsStereo()) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(samples.Id()));
    alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(seconds));
}

Voice::Voice(std::unique_ptr<VorbisReader> stream, double seconds) : Voice(stream->Channels() == 2) {
    _stream = std::move(stream);
    _stream->Seek(seconds);
    _chunks = std::vector<SampleBuffer>(kChunks);
}

Voice::~Voice() { alDeleteSources(1, &_source); }

void Voice::Update(const VoiceSettings& settings) {
    Apply(settings);
    if (_stream) {
        FeedStream(settings.loops);
    } else if (!std::exchange(_hasStarted, true)) {
        alSourcePlay(_source);
    }
}

void Voice::Apply(const VoiceSettings& settings) const {
    const bool isPanned = settings.positional || !_isStereo;
    const float angle = settings.pan * kSpeakerAngle;
    alSourcef(_source, AL_GAIN, settings.gain * (isPanned ? kMonoGain : 1));
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.loops && !_stream);
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, isPanned);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, !isPanned);
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void Voice::FeedStream(bool loops) {
    // Read first: a source that runs dry after this line is caught by the next update, with its queue emptied.
    const bool isSilent = SourceValue(_source, AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(_source, 1, &chunk);
    }
    int added = 0;
    while (added < kChunksPerUpdate && SourceValue(_source, AL_BUFFERS_QUEUED) < kChunks && QueueNextChunk(loops)) {
        ++added;
    }
    if (isSilent && added > 0) alSourcePlay(_source);
}

bool Voice::QueueNextChunk(bool loops) {
    std::vector<std::int16_t> samples = _stream->Read(kChunkFrames);
    if (samples.empty() && loops) {
        _stream->Seek(0);
        samples = _stream->Read(kChunkFrames);
    }
    if (samples.empty()) return false;

    SampleBuffer& chunk = _chunks[_nextChunk++ % kChunks];
    chunk.Fill(samples, *_stream);
    const ALuint id = chunk.Id();
    alSourceQueueBuffers(_source, 1, &id);
    return true;
}

}  // namespace engine
