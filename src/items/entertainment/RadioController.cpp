#include "items/entertainment/RadioController.h"

#include "app/audio/AudioManager.h"
#include "app/audio/SceneMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kLongestLoadSeconds = 1;

/// Loads the track, waiting a second at most, and plays it unless the radios were switched off, or went, meanwhile.
Routine StartTrack(Ref<AudioClip> clip) {
    clip->RequestLoad();
    for (float waited = 0; clip->IsLoading() && waited < kLongestLoadSeconds; waited += Time::Delta()) {
        co_await NextFrame();
    }
    RadioController::OnTrackLoaded(clip);
}

}  // namespace

ENGINE_REGISTER(RadioController);

void RadioController::Describe(Schema<RadioController>& schema) {
    schema.Extends<Component>()
        .Field("musicList", &RadioController::_musicList)
        .Field("_actionAnimation", &RadioController::_actionAnimation)
        .Field("_idleAnimation", &RadioController::_idleAnimation)
        .Operation("PlayRandomMusic", &RadioController::PlayRandomMusic)
        .Operation("OnClickToggleRadio", &RadioController::OnClickToggleRadio);
}

void RadioController::OnCreate() { _skeletonAnimation = FindOwn<Skeleton>(GetObject()); }

void RadioController::OnStart() {
    std::erase_if(*_allRadios, [](const Ref<RadioController>& each) { return !each; });
    // The first radio of a place, or one brought in while there is none, switches the music on.
    if (_allRadios->empty()) {
        *_areRadiosOn = false;
        PlayRandomMusic();
    }
    _allRadios->push_back(this);
    Animate();
}

void RadioController::OnDestroy() {
    std::erase(*_allRadios, Ref<RadioController>(this));
    std::erase_if(*_allRadios, [](const Ref<RadioController>& each) { return !each; });
    if (!_allRadios->empty() || !*_areRadiosOn) return;
    *_areRadiosOn = false;
    // A radio thrown away takes its music with it; one that goes with its place leaves the next place's tune alone.
    if (IsRadioTuneHeard()) GiveBackPlaceMusic();
    *_playing = {};
    *_track = {};
}

void RadioController::PlayRandomMusic() {
    if (*_areRadiosOn || _musicList.empty()) return;
    *_areRadiosOn = true;
    *_playing = this;
    const Ref<AudioClip> clip = _musicList[Random::Index(_musicList.size())];
    *_track = clip;
    StartRoutine(StartTrack(clip));
    AnimateAll();
}

void RadioController::OnTrackLoaded(Ref<AudioClip> clip) {
    if (!*_areRadiosOn || *_track != clip || !*_playing) return;
    const auto audio = AudioManager::Get();
    if (!audio) return;
    // A festive variant may stand in for the track: remember what is heard.
    if (const auto source = audio->PlayMusic(clip, true)) *_track = source->Clip();
}

void RadioController::StopMusic() {
    if (!*_areRadiosOn) return;
    *_areRadiosOn = false;
    if (IsRadioTuneHeard()) GiveBackPlaceMusic();
    *_playing = {};
    *_track = {};
    AnimateAll();
}

void RadioController::OnClickToggleRadio() {
    if (*_areRadiosOn) {
        StopMusic();
    } else {
        PlayRandomMusic();
    }
}

bool RadioController::IsRadioTuneHeard() {
    const auto audio = AudioManager::Get();
    return audio && *_track && audio->CurrentMusic() && audio->CurrentMusic()->Clip() == *_track;
}

void RadioController::GiveBackPlaceMusic() {
    const auto audio = AudioManager::Get();
    const Ref<RadioController> radio = *_playing;
    Ref<AudioClip> placeTune;
    for (const auto& music : Scenes::FindAll<SceneMusic>()) {
        if (!radio || music->GetObject().GetScene() == radio->GetObject().GetScene()) placeTune = music->Clip();
    }
    if (placeTune) {
        audio->PlayMusic(placeTune, true);
    } else {
        audio->StopMusic(false);
    }
}

void RadioController::AnimateAll() {
    for (const auto& radio : *_allRadios) {
        if (radio) radio->Animate();
    }
}

void RadioController::Animate() const {
    if (_skeletonAnimation) _skeletonAnimation->Play(0, *_areRadiosOn ? _actionAnimation : _idleAnimation, true);
}

}  // namespace mimsy
