#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WickFramework/audio/GameAudio.h"
#include "engine/core/Routine.h"

namespace wick {

/// The sound service: effects, music and narration, each on a mixer group of its own. Narration follows the music's
/// mute switch.
class AudioCoreManager : public engine::Component {
public:
    using ClipRef = engine::Ref<engine::AudioClip>;
    using SourceRef = engine::Ref<engine::AudioSource>;

    struct SoundParams {
        float InitialValue = 0;
        float FinalValue = 0;
        float Time = 0;
    };

    static constexpr float kSourceFadeSeconds = 0.5f;
    static constexpr float kCrossfadeSeconds = 1.2f;
    /// How far the music steps back while a line is spoken.
    static constexpr float kDuckingDecibels = -10;
    static constexpr float kNarrationFadeSeconds = 0.3f;

    static void Describe(engine::Schema<AudioCoreManager>& schema);
    static engine::Ref<AudioCoreManager> Get();

    bool IsMusicMuted() const { return _musicMuted; }
    bool IsSfxMuted() const { return _sfxMuted; }
    /// These two flip their switch.
    void SetMusicMute();
    void SetSfxMute();

    /// Plays once, over any other effects, whatever `loop` says. A missing clip is skipped.
    void PlaySound(ClipRef audioClip, bool loop = false);
    /// Only a sound of random pitch can fade in.
    void PlaySound(const GameAudio& gameAudio, bool fadeIn = false);
    /// Plays on a source of its own, for the caller to stop, pause or destroy. Empty for a missing clip and while
    /// effects are muted. The source is removed once it is silent and the scene that asked for it is gone.
    SourceRef PlaySoundAndGetSource(const GameAudio& gameAudio, bool fadeIn = false);
    SourceRef PlaySoundAndGetSource(ClipRef clip, bool fadeIn = false, bool loop = false);
    /// Starts the source over, and moves its volume from where it is.
    void FadeIn(SourceRef source, float volume = 1, float duration = kSourceFadeSeconds);
    /// Stops the source at the end.
    void FadeOut(SourceRef source, float duration = kSourceFadeSeconds);
    /// Sources of their own stop a frame later, so one that is started in this frame stops too.
    void StopAllSfx();

    /// Crossfades whenever music is playing, whatever `crossfade` says: the new tune rises while the old one falls, on
    /// a second source. Returns the source that plays the new tune.
    SourceRef PlayMusic(ClipRef clip, bool crossfade = false, float volume = 1);
    SourceRef PlayPreviousMusic();
    /// The source of the tune being heard, or rising to be heard: its clip is the latest that PlayMusic was given.
    SourceRef CurrentMusic() const { return _musicSource; }
    /// With a fade the music plays on unheard.
    void StopMusic(bool fadeOut = false);
    void PauseMusic(bool fadeOut = false);
    void ResumeMusic(bool fadeIn = false);

    void SetCurrentLanguage(const std::string& lang) { _currentLanguage = lang; }
    /// Speaks the clip of the same name in the current language, after any that is being spoken unless it cuts that.
    /// Without `translate` it speaks this very clip, at once. `blockSpamVoice` has no effect.
    void PlayNarration(ClipRef clip, bool translate = true, bool doNotRepeat = false, bool blockSpamVoice = false,
                       bool cutPreviousNarration = false);
    void AddToNarrationQueue(ClipRef clip) { _narrationQueue.push_back(clip); }
    /// The queue goes on with its next clip.
    void StopNarrations();
    /// Lets the line being spoken die away instead of cutting it, and forgets those waiting.
    void FadeOutNarration(float duration = kNarrationFadeSeconds);

    void StopEverything();

protected:
    void OnCreate() override;

    /// A source on a new child object.
    SourceRef MakeSource(const std::string& name);

private:
    /// An effect that is not on the shared source.
    struct IndependentSource {
        engine::Ref<engine::Object> carrier;
        SourceRef source;
        /// While this scene lasts, the caller may play the source again. Empty when nobody was given it.
        engine::Ref<engine::Scene> keptFor;
    };

    SourceRef PlayIndependently(const std::string& prefix, const GameAudio& gameAudio, bool fadeIn);
    void RemoveSpentSources();

    void SetMusicLevel(float decibels);
    void SettleMusicFade();
    engine::Routine FadeMusic(float decibels);
    engine::Routine Crossfade(float volume);
    engine::Routine FadeAndPause();
    void SettleCrossfade();
    void DuckMusicUnderNarration();

    void NarrateNextInQueue();
    engine::Routine TendEveryFrame();

    inline static engine::Ref<AudioCoreManager> _instance;

    engine::Ref<engine::MixerGroup> _masterMixer;
    engine::Ref<engine::MixerGroup> _musicGroup;
    engine::Ref<engine::MixerGroup> _sfxGroup;
    engine::Ref<engine::MixerGroup> _narrationsGroup;
    SourceRef _sfxSource;
    /// The tune being heard, and the one that gives way to it or takes over from it.
    SourceRef _musicSource;
    SourceRef _fadingMusicSource;
    SourceRef _narrationsSource;
    std::deque<ClipRef> _narrationQueue;
    std::vector<ClipRef> _playedMusicClips;
    std::string _currentLanguage;
    bool _musicMuted = false;
    bool _sfxMuted = false;
    std::set<std::string> _alreadyPlayedNarrations;
    std::vector<IndependentSource> _independentAudioSources;

    /// The latest request wins: one fade of the music runs at a time.
    engine::RoutineSlot _musicFade;
    engine::RoutineSlot _crossfade;
    engine::RoutineSlot _narrationFade;
    bool _isPausingMusic = false;
    float _crossfadeVolume = 1;
};

}  // namespace wick
