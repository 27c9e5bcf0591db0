#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioOutput;
class Voice;
struct VoiceSettings;

/// How a positional sound fades with its distance from the listener, which is the main camera.
struct Falloff {
    static void Describe(Schema<Falloff>& schema);

    /// At full volume up to here, then falling in a straight line to silence at `farthest`. World units.
    float nearest = 1;
    float farthest = 15;
    /// How wide it seems, in degrees: at 0 it can come from one speaker alone, at 180 always from both alike.
    float spread = 0;
};

/// Plays its clip, and any number of one-shots over it. It keeps unscaled game time, so a sound ends on the same frame
/// whether it is heard, muted, or there is no sound device. Disabling it stops it.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);
    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip stops the one that was playing.
    void SetClip(Ref<AudioClip> clip);
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// A factor on speed and pitch alike.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loops; }
    void SetLoops(bool loops) { _loops = loops; }
    void SetPlaysOnEnable(bool plays) { _playsOnEnable = plays; }
    /// Without a group it plays at its own volume.
    void SetGroup(Ref<MixerGroup> group) { _group = group; }
    /// Makes it positional.
    void SetFalloff(const Falloff& falloff) { _falloff = falloff; }

    /// Goes on when paused; otherwise starts the clip from its beginning.
    void Play();
    /// Plays a clip once, over whatever else the source is playing, at a share of the source's volume.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    void Pause();
    /// Goes on when paused; otherwise does nothing.
    void Resume() { _isPaused = false; }
    /// Ends the one-shots too.
    void Stop();

    /// True for one-shots too, and false while paused.
    bool IsPlaying() const { return !_isPaused && !_playbacks.empty(); }
    bool IsPaused() const { return _isPaused; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    struct Playback;

    void Begin(Playback playback);
    void StopOwnClip();
    VoiceSettings Settings() const;
    void Sound(AudioOutput& output);
    static void GiveVoice(Playback& playback, AudioOutput& output);
    void Advance(double seconds);
    void DropVoices();
    /// Those that were already playing before this frame.
    int CopiesOf(const AudioClip& clip) const;
    void KeepNewPlaybacksIf(const std::function<bool(const AudioClip&)>& isWanted);

    Ref<AudioClip> _clip;
    Ref<MixerGroup> _group;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    bool _playsOnEnable = false;
    std::optional<Falloff> _falloff;

    bool _isPaused = false;
    std::vector<Playback> _playbacks;
};

}  // namespace engine
