/*
 * Keeps a list of playbacks, each with its own clock, and lends them voices while there is an
 * output. Play and PlayOneShot only add to the list and have AudioSystem track the source. At the
 * end of each frame the system drops refused new playbacks, calls Sound if it has an output, and
 * then Advance. Time therefore moves on without a voice, and a voice that starts late begins at
 * the playback's current time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// SetPitch raises lower values to this, so that time still moves forward and a sound can end.
constexpr float kLowestPitch = 0.01f;
/// Lets a clip of a whole number of frames end on its last one, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

/// `offset` runs from the listener to the sound.
void Place(VoiceSettings& settings, const Falloff& falloff, Vec3 offset) {
    // With nearest 1 and farthest 15, a distance of 8 gives half the gain.
    const float distance = Length(offset);
    settings.positional = true;
    settings.gain *= distance <= falloff.nearest ? 1 : InverseLerp(falloff.farthest, falloff.nearest, distance);
    if (distance > 0) {
        // Dividing by at least `nearest` draws close sounds to the centre: half a unit to the
        // right with nearest 1 gives a pan of 0.5 at spread 0. A spread of 180 makes the cosine,
        // and so the pan, zero.
        settings.pan = offset.x / std::max(distance, falloff.nearest) * std::cos(Radians(falloff.spread / 2));
    }
}

}  // namespace

// One sounding of a clip. Begin admits none without a clip, so the other methods use `clip`
// unchecked.
struct AudioSource::Playback {
    Ref<AudioClip> clip;
    /// Until the frame's end, when the mixer may refuse it as one copy too many.
    bool isNew = true;
    bool isOneShot = false;
    float volume = 1;
    // Position in the clip, already scaled by pitch.
    double seconds = 0;
    /// Only while somebody listens.
    std::unique_ptr<Voice> voice;
    // Keeps Sound from trying, and logging, again every frame.
    bool hasFailed = false;
};

ENGINE_REGISTER(AudioSource);

void Falloff::Describe(Schema<Falloff>& schema) {
    schema.Field("nearest", &Falloff::nearest).Field("farthest", &Falloff::farthest).Field("spread", &Falloff::spread);
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip).Field("group", &AudioSource::_group);
    schema.Field("volume", &AudioSource::_volume).Field("pitch", &AudioSource::_pitch);
    schema.Field("loops", &AudioSource::_loops).Field("playsOnEnable", &AudioSource::_playsOnEnable);
    schema.Field("falloff", &AudioSource::_falloff);
    schema.Operation("Play", &AudioSource::Play).Operation("Stop", &AudioSource::Stop);
}

// Defined here because the header only declares Playback and Voice, which must be complete to
// build or destroy the list.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing; one-shots go on either way.
    if (clip != _clip) StopOwnClip();
    _clip = clip;
}

void AudioSource::SetPitch(float pitch) { _pitch = std::max(kLowestPitch, pitch); }

void AudioSource::Play() {
    // Clearing the pause is enough to resume, as the playbacks kept their positions.
    if (std::exchange(_isPaused, false)) return;
    StopOwnClip();
    Begin({.clip = _clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    Begin({.clip = clip, .isOneShot = true, .volume = volume});
}

void AudioSource::Pause() {
    // A source with nothing to play does not become paused, so the next Play starts the clip.
    _isPaused = !_playbacks.empty();
    // Only the voices go. After a resume, Sound starts new ones from the kept positions.
    DropVoices();
}

void AudioSource::Stop() {
    _playbacks.clear();
    _isPaused = false;
}

void AudioSource::OnEnable() {
    if (_playsOnEnable) Play();
}

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || !IsActiveAndEnabled()) return;
    _playbacks.push_back(std::move(playback));
    Use<AudioSystem>().Track(*this);
}

void AudioSource::StopOwnClip() {
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    // With nothing left to resume, a pause that stayed on would make the next Play return without
    // starting the clip.
    if (_playbacks.empty()) _isPaused = false;
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings{.gain = _volume * (_group ? _group->Gain() : 1), .pitch = _pitch};
    // Without a main camera or a falloff the sound is not positional and keeps its full gain.
    if (const Ref<Camera> listener = Camera::Main(); listener && _falloff) {
        Place(settings, *_falloff, GetObject().Position() - listener->GetObject().Position());
    }
    return settings;
}

void AudioSource::Sound(AudioOutput& output) {
    if (_isPaused) return;
    const VoiceSettings shared = Settings();
    for (Playback& playback : _playbacks) {
        if (!playback.voice && !playback.hasFailed) GiveVoice(playback, output);
        if (!playback.voice) continue;
        // A fresh copy each time, so that one playback's volume does not carry over to the next.
        VoiceSettings settings = shared;
        settings.gain *= playback.volume;
        settings.loops = _loops && !playback.isOneShot;
        playback.voice->Update(settings);
    }
}

/// A sound that cannot be heard still takes its time, so that whatever waits for it goes on.
void AudioSource::GiveVoice(Playback& playback, AudioOutput& output) {
    try {
        playback.voice = output.Start(*playback.clip, playback.seconds);
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot play {}: {}.", playback.clip->Label(), error.what());
        playback.hasFailed = true;
    }
}

void AudioSource::Advance(double seconds) {
    if (_isPaused) return;
    for (Playback& playback : _playbacks) {
        // At pitch 2, a frame of 0.1 seconds moves the clip on by 0.2.
        playback.seconds += seconds * _pitch;
        // Wraps and keeps the remainder: 1.05 in a clip of one second becomes 0.05, so loops do
        // not drift.
        if (_loops && !playback.isOneShot) playback.seconds = std::fmod(playback.seconds, playback.clip->Length());
    }
    // Looping playbacks of the source's own clip stay until stopped. For others, 0.999995 in a
    // clip of one second already counts as the end.
    std::erase_if(_playbacks, [this](const Playback& playback) {
        return (!_loops || playback.isOneShot) && playback.seconds + kTimeTolerance >= playback.clip->Length();
    });
}

// New playbacks are left out because AudioSystem is still deciding on them, and paused ones
// because they are silent.
int AudioSource::CopiesOf(const AudioClip& clip) const {
    if (_isPaused) return 0;
    return static_cast<int>(std::ranges::count_if(
        _playbacks, [&](const Playback& playback) { return !playback.isNew && playback.clip == &clip; }));
}

void AudioSource::KeepNewPlaybacksIf(const std::function<bool(const AudioClip&)>& isWanted) {
    // `isWanted` accepts a clip only the first time it is asked in a frame, so it must be asked
    // once for each new playback. The pause is tested before it, so a paused source does not use
    // up that one acceptance.
    std::erase_if(_playbacks,
                  [&](const Playback& playback) { return playback.isNew && !_isPaused && !isWanted(*playback.clip); });
    for (Playback& playback : _playbacks) playback.isNew = false;
}

// Positions are kept, so the playbacks can be given voices again. AudioSystem also calls this as
// it is destroyed, while its output still exists.
void AudioSource::DropVoices() {
    for (Playback& playback : _playbacks) playback.voice.reset();
}

}  // namespace engine
