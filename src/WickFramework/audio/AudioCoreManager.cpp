#include "WickFramework/audio/AudioCoreManager.h"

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

float LevelFor(bool muted) { return muted ? MixerGroup::kSilent : MixerGroup::kNormal; }

void PlayFromStart(AudioSource& source) {
    source.Stop();
    source.Play();
}

Routine FadeSource(Ref<AudioSource> source, float target, float duration) {
    if (!source) co_return;
    const float start = source->Volume();
    if (target != 0) PlayFromStart(*source);
    for (float t = 0; t < 1;) {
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

Ref<AudioCoreManager> AudioCoreManager::Get() { return _instance ? _instance : Scenes::FindFirst<AudioCoreManager>(); }

void AudioCoreManager::OnCreate() {
    _instance = this;
    _sfxSource = MakeSource("ASource_SFX");
    _sfxSource->SetGroup(_sfxGroup);
    _musicSource = MakeSource("ASource_Music");
    _musicSource->SetGroup(_musicGroup);
    _musicSource->SetLoops(true);
    _narrationsSource = MakeSource("ASource_Narrations");
    _narrationsSource->SetGroup(_narrationsGroup);
    StartRoutine(TendEveryFrame());
}

Ref<AudioSource> AudioCoreManager::MakeSource(const std::string& name) {
    return Object::Create(name, &GetObject())->AddComponent<AudioSource>();
}

Routine AudioCoreManager::TendEveryFrame() {
    while (true) {
        NarrateNextInQueue();
        RemoveSpentSources();
        co_await NextFrame();
    }
}

void AudioCoreManager::SetMusicMute() {
    _musicMuted = !_musicMuted;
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
    if (!gameAudio.Clip || _sfxMuted) return;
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
    source->SetVolume(fadeIn ? 0 : gameAudio.Volume);
    source->Play();
    if (fadeIn) FadeIn(source, gameAudio.Volume);
    _independentAudioSources.push_back({&source->GetObject(), source});
    return source;
}

void AudioCoreManager::RemoveSpentSources() {
    std::erase_if(_independentAudioSources, [](const IndependentSource& each) {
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
    After(*this, NextFrame(), [this] {
        for (const IndependentSource& each : _independentAudioSources) {
            if (each.source) each.source->Stop();
        }
    });
}

// Music

Ref<AudioSource> AudioCoreManager::PlayMusic(ClipRef clip, bool /*crossfade*/, float volume) {
    _playedMusicClips.push_back(clip);
    if (!_musicSource->IsPlaying()) {
        SettleMusicFade();
        _musicSource->SetClip(clip);
        _musicSource->SetVolume(volume);
        PlayFromStart(*_musicSource);
    } else if (!_musicMuted) {
        _nextMusic = clip;
        _isPausingMusic = false;
        _musicFade.Restart(*this, Crossfade());
    }
    return _musicSource;
}

Ref<AudioSource> AudioCoreManager::PlayPreviousMusic() {
    if (_playedMusicClips.size() >= 2) return PlayMusic(_playedMusicClips[_playedMusicClips.size() - 2]);
    Log::Error("Last played music is null");
    return {};
}

void AudioCoreManager::StopMusic(bool fadeOut) {
    if (fadeOut) {
        _isPausingMusic = false;
        _musicFade.Restart(*this, FadeMusic(MixerGroup::kSilent));
    } else {
        SettleMusicFade();
        _musicSource->Stop();
    }
}

void AudioCoreManager::PauseMusic(bool fadeOut) {
    if (!_musicSource) return;
    if (fadeOut && _musicSource->IsPlaying()) {
        _isPausingMusic = true;
        _musicFade.Restart(*this, FadeAndPause());
    } else {
        SettleMusicFade();
        _musicSource->Pause();
    }
}

void AudioCoreManager::ResumeMusic(bool fadeIn) {
    if (!_musicSource || (_musicSource->IsPlaying() && !_isPausingMusic)) return;
    const float level = _isPausingMusic ? _musicGroup->Volume() : MixerGroup::kSilent;
    SettleMusicFade();
    if (!_musicSource->IsPlaying()) _musicSource->Play();
    if (fadeIn) {
        SetMusicLevel(level);
        _musicFade.Restart(*this, FadeMusic(MixerGroup::kNormal));
    }
}

/// A mute holds whatever a fade is doing.
void AudioCoreManager::SetMusicLevel(float decibels) {
    _musicGroup->SetVolume(_musicMuted ? MixerGroup::kSilent : decibels);
}

/// Ends any fade, so that it neither starts music that was stopped since nor leaves the next music unheard.
void AudioCoreManager::SettleMusicFade() {
    _musicFade.Stop();
    _isPausingMusic = false;
    if (const auto next = std::exchange(_nextMusic, std::nullopt)) _musicSource->SetClip(*next);
    SetMusicLevel(MixerGroup::kNormal);
}

Routine AudioCoreManager::FadeMusic(float decibels) {
    const float start = _musicGroup->Volume();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kGroupFadeSeconds;
        SetMusicLevel(Lerp(start, decibels, t));
        co_await NextFrame();
    }
}

Routine AudioCoreManager::Crossfade() {
    co_await FadeMusic(MixerGroup::kSilent);
    _musicSource->SetClip(*std::exchange(_nextMusic, std::nullopt));
    PlayFromStart(*_musicSource);
    co_await FadeMusic(MixerGroup::kNormal);
}

Routine AudioCoreManager::FadeAndPause() {
    co_await FadeMusic(MixerGroup::kSilent);
    PauseMusic();
}

// Narration

void AudioCoreManager::PlayNarration(ClipRef clip, bool translate, bool doNotRepeat, bool /*blockSpamVoice*/,
                                     bool cutPreviousNarration) {
    if (_musicMuted) return;
    if (!clip) return Log::Error("Trying to play a missing clip!");
    if (doNotRepeat && !_alreadyPlayedNarrations.insert(clip->Name()).second) return;

    if (translate) {
        clip = Assets::Find<AudioClip>("Narrations/" + _currentLanguage + "/" + clip->Name());
        if (_narrationsSource->IsPlaying()) {
            if (!cutPreviousNarration) return AddToNarrationQueue(clip);
            _narrationQueue.clear();
        }
        if (!clip) return Log::Warning("Narration not found! CurrentLanguage: {}", _currentLanguage);
    }
    _narrationsSource->SetClip(clip);
    PlayFromStart(*_narrationsSource);
}

void AudioCoreManager::StopNarrations() { _narrationsSource->Stop(); }

void AudioCoreManager::NarrateNextInQueue() {
    if (_narrationQueue.empty() || !_narrationsSource || _narrationsSource->IsPlaying() || _musicMuted) return;
    PlayNarration(_narrationQueue.front());
    _narrationQueue.pop_front();
}

}  // namespace wick
