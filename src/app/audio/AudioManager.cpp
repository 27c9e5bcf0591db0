/*
 * Plays sounds at a place in the world and seasonal music on top of the core audio manager. Each
 * positional sound gets its own source, which is kept in a list with the object that carries it.
 * StopSound clears entries from that list, whether called by hand, by the timer set in PlaySound
 * or on a scene change. Music passes through the seasonal library, if there is one, before the
 * core plays it.
 */
#include "app/audio/AudioManager.h"

#include "app/audio/SeasonalMusicLibrary.h"
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr Falloff kWorldFalloff{.nearest = 0.5f, .farthest = 15, .spread = 150};
/// How long a positional sound's source outlasts its clip.
constexpr float kLingerSeconds = 0.1f;
constexpr float kLongestLoadSeconds = 1;

/// A sound at the camera's own depth is as near as it looks.
float ListenerDepth() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetObject().LocalPosition().z : 0;
}

}  // namespace

ENGINE_REGISTER(AudioManager);

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Extends<AudioCoreManager>();
    schema.Required("CommonSounds", &AudioManager::CommonSounds);
    schema.Field("_seasonalMusicLibrary", &AudioManager::_seasonalMusicLibrary);
}

// The search covers callers that come before OnCreate has set the instance.
Ref<AudioManager> AudioManager::Get() { return _instance ? _instance : Scenes::FindFirst<AudioManager>(); }

void AudioManager::OnCreate() {
    if (_instance) return;
    AudioCoreManager::OnCreate();
    _instance = this;
}

void AudioManager::OnEnable() {
    GameSettingsData& settings = UserInfo::Instance().GameSettings();
    // The event reports only later changes, so the current language is applied by hand first.
    SetCurrentLanguage(settings.CurrentLanguage());
    settings.OnLanguageChange.Subscribe(*this, &AudioManager::SetCurrentLanguage);
}

void AudioManager::OnDisable() {
    UserInfo::Instance().GameSettings().OnLanguageChange.Unsubscribe(*this, &AudioManager::SetCurrentLanguage);
}

void AudioManager::OnStart() {
    const auto stopPositionalSounds = [this] { StopSound(nullptr); };
    if (const Ref<SceneControl> sceneControl = SceneControl::Instance()) {
        sceneControl->OnLoadScene.Subscribe(*this, stopPositionalSounds);
    }
    // Nor may a loop that began behind the loading screen outlive its place.
    Scenes::OnUnloaded().Subscribe(*this, stopPositionalSounds);
}

Ref<AudioSource> AudioManager::PlaySound(ClipRef clip, Vec2 worldPosition, bool fadeIn, bool loop) {
    if (!clip || IsSfxMuted()) return {};
    const SourceRef source = _instance->MakeSource("AudioSource_" + clip->Name());
    source->GetObject().SetPosition(Vec3(worldPosition, ListenerDepth()));
    source->SetClip(clip);
    source->SetLoops(loop);
    source->SetFalloff(kWorldFalloff);
    // A sound that fades in must be silent before Play, or its first moment would be heard at full
    // volume.
    source->SetVolume(fadeIn ? 0 : 1);
    source->Play();
    if (fadeIn) FadeIn(source);
    // A clip of 2 seconds is removed after 2.1 seconds. A loop gets no timer and plays until it is
    // stopped.
    if (!loop) After(*this, Seconds(clip->Length() + kLingerSeconds), [this, source] { StopSound(source); });
    _audioSources.push_back({&source->GetObject(), source});
    return source;
}

void AudioManager::StopSound(SourceRef source) {
    // This compares with an unset handle instead of testing whether the source is alive. A timer
    // may fire after its sound was already removed, and that stale handle must not stop all the
    // others.
    const bool stopsAll = source == SourceRef();
    std::erase_if(_audioSources, [&](const PositionalSound& each) {
        // Entries whose source is already gone are swept out along the way, whichever sound was
        // asked for.
        if (!stopsAll && each.source && each.source != source) return false;
        if (each.source) each.source->Stop();
        Destroy(each.carrier);
        return true;
    });
    if (source) {
        source->Stop();
        source->DestroyComponent();
    }
}

Ref<AudioSource> AudioManager::PlayMusic(ClipRef clip, bool crossfade, float volume) {
    if (!clip) return {};
    if (_seasonalMusicLibrary) {
        clip = _seasonalMusicLibrary->GetClipForSeason(clip, SeasonalEventManager::GetCurrentEvent());
    }
    return AudioCoreManager::PlayMusic(clip, crossfade, volume);
}

Routine AudioManager::PlayMusicAsync(ClipRef clip, bool crossfade, float volume) {
    if (!clip) co_return;
    const Ref<AudioManager> self = this;  // The routine is the caller's, and may outlive this.
    co_await NextFrame();
    clip->RequestLoad();
    // With frames of 0.25 seconds this gives up after four of them. The music is then started even
    // if the clip is still loading.
    for (float waited = 0; clip->IsLoading() && waited < kLongestLoadSeconds; waited += Time::Delta()) {
        co_await NextFrame();
    }
    // Between the waits only the clip and statics are used, so a manager destroyed meanwhile does
    // no harm before this check.
    if (self) PlayMusic(clip, crossfade, volume);
}

}  // namespace mimsy
