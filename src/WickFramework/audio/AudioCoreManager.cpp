/*
 * Plays music, sound effects and narration through three mixer groups. Music has two sources that
 * swap roles in a crossfade; one shared source plays plain effects, while effects with a random
 * pitch or a returned source get one of their own. A routine started in OnCreate feeds queued
 * narration, lowers the music under it and clears away spent sources in every frame. Fades of the
 * whole music act on the group's volume and crossfades on the sources' volumes, so each has its
 * own way of being settled before the music changes at once.
 */
#include "WickFramework/audio/AudioCoreManager.h"

#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

namespace {

constexpr float kGroupFadeSeconds = 0.75f;
constexpr float kLowestRandomPitch = 0.9f;
constexpr float kHighestRandomPitch = 1.1f;
/// The music steps back quickly when a line begins, and comes back gently after it.
constexpr float kDuckingDecibelsPerSecond = 50;
// At these rates a dip of 10 decibels would take 0.2 seconds to reach and about 0.67 to undo.
constexpr float kUnduckingDecibelsPerSecond = 15;

float LevelFor(bool muted) { return muted ? MixerGroup::kSilent : MixerGroup::kNormal; }

void PlayFromStart(AudioSource& source) {
    source.Stop();
    source.Play();
}

// The source is taken by value because the routine outlives the call, and is checked after each
// frame because it may be destroyed in between. A target of 0 means fade out and stop; any other
// target starts the clip from the beginning, even if it was already playing.
Routine FadeSource(Ref<AudioSource> source, float target, float duration) {
    if (!source) co_return;
    const float start = source->Volume();
    if (target != 0) PlayFromStart(*source);
    for (float t = 0; t < 1;) {
        // Without a duration the first pass brings t to 1.
        t += duration > 0 ? Time::Delta() / duration : 1;
        source->SetVolume(Lerp(start, target, t));
        co_await NextFrame();
        if (!source) co_return;
    }
    if (target == 0) source->Stop();
}

}  // namespace

ENGINE_REGISTER(AudioCoreManager);

void AudioCoreManager::Describe(Schema<AudioCoreManager>& schema) {
    schema.Field("_masterMixer", &AudioCoreManager::_masterMixer);
    schema.Service().Operation("StopEverything", &AudioCoreManager::StopEverything);
    schema.Operation("PlaySound", +[](AudioCoreManager& audio, ClipRef clip) { audio.PlaySound(clip); });
    schema.Required("_musicGroup", &AudioCoreManager::_musicGroup);
    schema.Required("_sfxGroup", &AudioCoreManager::_sfxGroup);
    schema.Required("_narrationsGroup", &AudioCoreManager::_narrationsGroup);
}

// The search serves calls that come before OnCreate has set the instance.
Ref<AudioCoreManager> AudioCoreManager::Get() { return _instance ? _instance : Scenes::FindFirst<AudioCoreManager>(); }

void AudioCoreManager::OnCreate() {
    _instance = this;
    _sfxSource = MakeSource("ASource_SFX");
    _sfxSource->SetGroup(_sfxGroup);
    // Both are set up alike, since PlayMusic swaps them and either may become the leading one.
    for (SourceRef* music : {&_musicSource, &_fadingMusicSource}) {
        *music = MakeSource(music == &_musicSource ? "ASource_Music" : "ASource_Music_Fading");
        (*music)->SetGroup(_musicGroup);
        (*music)->SetLoops(true);
    }
    _narrationsSource = MakeSource("ASource_Narrations");
    _narrationsSource->SetGroup(_narrationsGroup);
    StartRoutine(TendEveryFrame());
}

Ref<AudioSource> AudioCoreManager::MakeSource(const std::string& name) {
    return Object::Create(name, &GetObject())->AddComponent<AudioSource>();
}

Routine AudioCoreManager::TendEveryFrame() {
    while (true) {
        // Comes before the ducking, so that a line begun here lowers the music from the same frame
        // on.
        NarrateNextInQueue();
        DuckMusicUnderNarration();
        RemoveSpentSources();
        co_await NextFrame();
    }
}

void AudioCoreManager::SetMusicMute() {
    _musicMuted = !_musicMuted;
    // Silences the group while its sources run on, so unmuted music is heard further along and not
    // from where it was muted.
    _musicGroup->SetVolume(LevelFor(_musicMuted));
}

void AudioCoreManager::SetSfxMute() {
    _sfxMuted = !_sfxMuted;
    _sfxGroup->SetVolume(LevelFor(_sfxMuted));
}

void AudioCoreManager::StopEverything() {
    StopNarrations();
    StopAllSfx();
    StopMusic();
}

// Effects

void AudioCoreManager::PlaySound(ClipRef audioClip, bool loop) { PlaySound(GameAudio(audioClip, loop)); }

void AudioCoreManager::PlaySound(const GameAudio& gameAudio, bool fadeIn) {
    // While muted, an effect is dropped and not started silently, so unmuting does not bring it
    // back.
    if (!gameAudio.Clip || _sfxMuted) return;
    // The pitch belongs to a source, and changing it on the shared one would bend other effects
    // that still sound there.
    if (gameAudio.RandomPitch) {
        PlayIndependently("AudioSource_", gameAudio, fadeIn);
    } else {
        _instance->_sfxSource->PlayOneShot(gameAudio.Clip, gameAudio.Volume);
    }
}

Ref<AudioSource> AudioCoreManager::PlaySoundAndGetSource(const GameAudio& gameAudio, bool fadeIn) {
    if (!gameAudio.Clip || _sfxMuted) return {};
    const SourceRef source = PlayIndependently("ASource_", gameAudio, fadeIn);
    source->SetLoops(gameAudio.Loop);
    // The last entry is the one that PlayIndependently has just added. The mark keeps the source
    // for the caller even when it is not playing, where RemoveSpentSources would otherwise destroy
    // it.
    _independentAudioSources.back().keptFor = Scenes::Active();
    return source;
}

Ref<AudioSource> AudioCoreManager::PlaySoundAndGetSource(ClipRef clip, bool fadeIn, bool loop) {
    return PlaySoundAndGetSource(GameAudio(clip, loop), fadeIn);
}

Ref<AudioSource> AudioCoreManager::PlayIndependently(const std::string& prefix, const GameAudio& gameAudio,
                                                     bool fadeIn) {
    const SourceRef source = _instance->MakeSource(prefix + gameAudio.Clip->Name());
    source->SetClip(gameAudio.Clip);
    if (gameAudio.RandomPitch) source->SetPitch(Random::Range(kLowestRandomPitch, kHighestRandomPitch));
    // Set before Play, so that no start at full volume is heard ahead of the fade.
    source->SetVolume(fadeIn ? 0 : gameAudio.Volume);
    source->Play();
    if (fadeIn) FadeIn(source, gameAudio.Volume);
    _independentAudioSources.push_back({&source->GetObject(), source});
    return source;
}

void AudioCoreManager::RemoveSpentSources() {
    std::erase_if(_independentAudioSources, [](const IndependentSource& each) {
        // An entry whose source is gone may still have its carrier object, so it is cleared away
        // too.
        if (each.source && (each.keptFor || each.source->IsPlaying())) return false;
        Destroy(each.carrier);
        return true;
    });
}

void AudioCoreManager::FadeIn(SourceRef source, float volume, float duration) {
    StartRoutine(FadeSource(source, volume, duration));
}

void AudioCoreManager::FadeOut(SourceRef source, float duration) { StartRoutine(FadeSource(source, 0, duration)); }

void AudioCoreManager::StopAllSfx() {
    _sfxSource->Stop();
    // The list is gone through a frame later, so effects that get their own source in the meantime
    // are stopped as well.
    After(*this, NextFrame(), [this] {
        for (const IndependentSource& each : _independentAudioSources) {
            if (each.source) each.source->Stop();
        }
    });
}

// Music

Ref<AudioSource> AudioCoreManager::PlayMusic(ClipRef clip, bool /*crossfade*/, float volume) {
    // Noted on every call, replays included; PlayPreviousMusic relies on the last entry being the
    // latest request.
    _playedMusicClips.push_back(clip);
    // Music that is fading away as a whole, or unheard, has nothing to cross from.
    const bool isHeard = _musicSource->IsPlaying() && !_musicMuted && !_musicFade.IsRunning() &&
                         _musicGroup->Volume() == MixerGroup::kNormal;
    if (!isHeard) {
        // The group may still be silent from a StopMusic with a fade, and the new music would go
        // unheard.
        SettleMusicFade();
        _fadingMusicSource->Stop();
        _musicSource->SetClip(clip);
        _musicSource->SetVolume(volume);
        PlayFromStart(*_musicSource);
        return _musicSource;
    }
    // Must precede the swap: a running Crossfade works on the two members, and would go on with
    // their roles reversed. It also puts the present music at its full volume, from which it then
    // fades.
    SettleCrossfade();
    std::swap(_musicSource, _fadingMusicSource);
    _musicSource->SetClip(clip);
    _musicSource->SetVolume(0);
    PlayFromStart(*_musicSource);
    _crossfade.Restart(*this, Crossfade(volume));
    return _musicSource;
}

Ref<AudioSource> AudioCoreManager::PlayPreviousMusic() {
    // The last entry is the latest clip, so the one before it is wanted. After A and B this plays
    // A and adds it to the list, so a second call goes back to B.
    if (_playedMusicClips.size() >= 2) return PlayMusic(_playedMusicClips[_playedMusicClips.size() - 2]);
    Log::Error("Last played music is null");
    return {};
}

void AudioCoreManager::StopMusic(bool fadeOut) {
    if (fadeOut) {
        // Turns a pause that is under way into a stop: ResumeMusic then leaves the music alone
        // while its source still runs.
        _isPausingMusic = false;
        _musicFade.Restart(*this, FadeMusic(MixerGroup::kSilent));
    } else {
        SettleMusicFade();
        SettleCrossfade();
        _musicSource->Stop();
    }
}

void AudioCoreManager::PauseMusic(bool fadeOut) {
    if (!_musicSource) return;
    if (fadeOut && _musicSource->IsPlaying()) {
        // Lets ResumeMusic tell a source that is fading toward its pause from one that simply
        // plays.
        _isPausingMusic = true;
        _musicFade.Restart(*this, FadeAndPause());
    } else {
        SettleMusicFade();
        // Stops the music that was leaving, which would otherwise play on while the new music is
        // paused.
        SettleCrossfade();
        _musicSource->Pause();
    }
}

void AudioCoreManager::ResumeMusic(bool fadeIn) {
    if (!_musicSource || (_musicSource->IsPlaying() && !_isPausingMusic)) return;
    // Has to be read before SettleMusicFade resets the group. If a pause is caught halfway, the
    // fade goes up again from that level instead of dropping to silence first.
    const float level = _isPausingMusic ? _musicGroup->Volume() : MixerGroup::kSilent;
    SettleMusicFade();
    // A pause caught during its fade has not stopped the source yet, and it simply plays on.
    if (!_musicSource->IsPlaying()) _musicSource->Play();
    if (fadeIn) {
        // SettleMusicFade has just raised the group to normal, so the level that was read has to
        // be put back before the fade starts from it.
        SetMusicLevel(level);
        _musicFade.Restart(*this, FadeMusic(MixerGroup::kNormal));
    }
}

/// A mute holds whatever a fade is doing.
void AudioCoreManager::SetMusicLevel(float decibels) {
    _musicGroup->SetVolume(_musicMuted ? MixerGroup::kSilent : decibels);
}

/// Ends any fade of the whole music, so that it neither pauses music that was started since nor leaves it unheard.
void AudioCoreManager::SettleMusicFade() {
    _musicFade.Stop();
    _isPausingMusic = false;
    SetMusicLevel(MixerGroup::kNormal);
}

/// Ends a crossfade at once, as if it had run its course.
void AudioCoreManager::SettleCrossfade() {
    // When no crossfade is running, the stored volume is out of date and would overwrite one set
    // since.
    if (!_crossfade.IsRunning()) return;
    _crossfade.Stop();
    _fadingMusicSource->Stop();
    _musicSource->SetVolume(_crossfadeVolume);
}

Routine AudioCoreManager::FadeMusic(float decibels) {
    // Starts from the present level, so one fade can take over from another midway.
    const float start = _musicGroup->Volume();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kGroupFadeSeconds;
        SetMusicLevel(Lerp(start, decibels, t));
        co_await NextFrame();
    }
}

/// Equal power: the two together are as loud as either alone.
Routine AudioCoreManager::Crossfade(float volume) {
    _crossfadeVolume = volume;
    // The old music leaves from the volume it has, which need not be that of the new one.
    const float leaving = _fadingMusicSource->Volume();
    for (float t = 0; t < 1;) {
        // Unscaled, so the crossfade goes on while the game's time is slowed or stopped. The cap
        // makes the last step end at a quarter circle, with the new music at full volume.
        t = std::min(1.0f, t + Time::UnscaledDelta() / kCrossfadeSeconds);
        const float angle = t * std::numbers::pi_v<float> / 2;
        // Halfway both factors are about 0.707, and the sum of their squares is 1, as it is at
        // either end.
        _musicSource->SetVolume(volume * std::sin(angle));
        _fadingMusicSource->SetVolume(leaving * std::cos(angle));
        co_await NextFrame();
    }
    _fadingMusicSource->Stop();
}

void AudioCoreManager::DuckMusicUnderNarration() {
    const float target = _narrationsSource->IsPlaying() ? kDuckingDecibels : 0;
    const float now = _musicGroup->Ducking();
    const float step = Time::UnscaledDelta() * (target < now ? kDuckingDecibelsPerSecond : kUnduckingDecibelsPerSecond);
    // The limits keep a long frame from carrying the level past its target. Ducking is held apart
    // from the group's volume, so PlayMusic can still find the group at kNormal while a line is
    // spoken.
    _musicGroup->SetDucking(target < now ? std::max(target, now - step) : std::min(target, now + step));
}

Routine AudioCoreManager::FadeAndPause() {
    co_await FadeMusic(MixerGroup::kSilent);
    PauseMusic();
}

// Narration

void AudioCoreManager::PlayNarration(ClipRef clip, bool translate, bool doNotRepeat, bool /*blockSpamVoice*/,
                                     bool cutPreviousNarration) {
    // Narration obeys the music's mute. A line asked for meanwhile is dropped, while lines already
    // queued wait until the mute is lifted.
    if (_musicMuted) return;
    if (!clip) return Log::Error("Trying to play a missing clip!");
    // Recorded under the name before translation and ahead of the lookup, so a line counts as
    // played even if it is then queued or not found, and a change of language does not make it
    // new.
    if (doNotRepeat && !_alreadyPlayedNarrations.insert(clip->Name()).second) return;

    if (translate) {
        // For a language named en and a clip named Hello, this looks for Narrations/en/Hello.
        clip = Assets::Find<AudioClip>("Narrations/" + _currentLanguage + "/" + clip->Name());
        if (_narrationsSource->IsPlaying()) {
            // The queue is for translated lines; a line without translation cuts off the running
            // one below.
            if (!cutPreviousNarration) return AddToNarrationQueue(clip);
            _narrationQueue.clear();
        }
        if (!clip) return Log::Warning("Narration not found! CurrentLanguage: {}", _currentLanguage);
    }
    // A fade left running would go on lowering the new line and then stop it.
    _narrationFade.Stop();
    _narrationsSource->SetVolume(1);
    _narrationsSource->SetClip(clip);
    PlayFromStart(*_narrationsSource);
}

void AudioCoreManager::StopNarrations() {
    _narrationFade.Stop();
    _narrationsSource->Stop();
    // The fade may have been stopped halfway, so the volume is put back for the next line.
    _narrationsSource->SetVolume(1);
}

void AudioCoreManager::FadeOutNarration(float duration) {
    // Otherwise NarrateNextInQueue would begin the next line as soon as the fade has stopped this
    // one.
    _narrationQueue.clear();
    // A second fade would take the lowered volume for the full one, and restore that at its end.
    if (!_narrationsSource->IsPlaying() || _narrationFade.IsRunning()) return;
    // Source and duration are parameters and not captures: parameters are copied into the routine,
    // while captures would vanish with the temporary lambda before the routine is done.
    _narrationFade.Restart(*this, [](Ref<AudioSource> source, float duration) -> Routine {
        const float start = source->Volume();
        // Ends early if the line runs out by itself.
        for (float t = 0; t < 1 && source->IsPlaying();) {
            t = std::min(1.0f, t + Time::UnscaledDelta() / duration);
            source->SetVolume(start * (1 - t));
            co_await NextFrame();
        }
        source->Stop();
        // Put back after the stop, so that the restored volume is not heard.
        source->SetVolume(start);
    }(_narrationsSource, duration));
}

void AudioCoreManager::NarrateNextInQueue() {
    // With the source idle, PlayNarration neither queues the line again nor clears the queue, so
    // the entry to pop is still at the front afterwards.
    if (_narrationQueue.empty() || !_narrationsSource || _narrationsSource->IsPlaying() || _musicMuted) return;
    PlayNarration(_narrationQueue.front());
    // Popped whether or not the line could be played, so a missing clip does not hold up those
    // behind it.
    _narrationQueue.pop_front();
}

}  // namespace wick
