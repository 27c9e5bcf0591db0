/*
 * Plays two kinds of sound for an item. The four touch and drop sounds are hooked to the input and
 * drop handlers once, at creation. Animation cues come from the skeleton, which is looked up and
 * subscribed to on each enabling and let go on disabling. The sources that cues start are kept by
 * track and cue name, so that a cue does not overlap itself and an interrupted animation can
 * silence what it started.
 */
#include "items/common/ItemAudioHandler.h"

#include "app/audio/AudioManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kEveryPass = -1;

/// From 0. Counted back to the cue's own moment, since one near the end is heard only when the next pass has begun.
int PassOf(const TrackEntry& entry, const KeyedEvent& cue) {
    // An entry that does not loop, or has no length, is in pass 0 throughout, which also avoids a
    // division by zero.
    if (!entry.Loops() || entry.Duration() <= 0) return 0;
    // With a 2 s loop and a cue at 0.9, hearing it late at 2.1 s gives 1.05 - 0.9 = 0.15, so still
    // pass 0; at 3.9 s it gives 1.05, so pass 1.
    return RoundToInt(entry.Time() / entry.Duration() - cue.progress);
}

// A value of 2 lets passes 0 and 1 sound. A value of 0 is raised to 1, so a cue with no number set
// sounds in the first pass.
bool IsDue(const TrackEntry& entry, const KeyedEvent& cue) {
    return cue.value == kEveryPass || PassOf(entry, cue) < std::max(cue.value, 1);
}

}  // namespace

ENGINE_REGISTER(ItemAudioHandler);

void ItemAudioHandler::Describe(Schema<ItemAudioHandler>& schema) {
    schema.Extends<Component>()
        .Field("_onPressSFX", &ItemAudioHandler::_onPressSFX)
        .Field("_onPickSFX", &ItemAudioHandler::_onPickSFX)
        .Field("_onDropOKSFX", &ItemAudioHandler::_onDropOKSFX)
        .Field("_onDropKOSFX", &ItemAudioHandler::_onDropKOSFX);
}

void ItemAudioHandler::OnCreate() {
    const auto playOn = [this](Event<>& event, const wick::GameAudio& sound) {
        // Tested once, at creation: a sound without a clip gets no subscription.
        if (!sound.Clip) return;
        // An item that an appliance or a character refuses is dropped twice in one frame.
        event.Subscribe(*this, [&sound, playedIn = std::int64_t{-1}]() mutable {
            // The exchange stores this frame and returns the one before, so a second call in the
            // same frame finds them equal and stays silent. Each subscription has its own count.
            if (std::exchange(playedIn, Time::Frame()) != Time::Frame()) sound.Play();
        });
    };
    const auto input = GetComponent<ViewInputHandler>();
    const auto drop = GetComponent<ViewDropHandler>();
    playOn(input->OnPress, _onPressSFX);
    playOn(input->OnBeginDrag, _onPickSFX);
    playOn(drop->OnCanPlace, _onDropOKSFX);
    playOn(drop->OnCannotPlace, _onDropKOSFX);
}

void ItemAudioHandler::OnEnable() {
    _cuesByTrack.clear();
    _skeletonAnimation = FindOwn<Skeleton>(GetObject());
    // An item without a skeleton keeps its touch and drop sounds and simply has no cues.
    if (!_skeletonAnimation) return;
    _skeletonAnimation->Keyed.Subscribe(*this, &ItemAudioHandler::HandleSkeletonEvent);
    _skeletonAnimation->Interrupted.Subscribe(*this, &ItemAudioHandler::OnAnimationInterrupt);
}

// Undoes what OnEnable subscribed, so that enabling again does not make each cue arrive twice. The
// subscriptions from OnCreate stay.
void ItemAudioHandler::OnDisable() {
    if (!_skeletonAnimation) return;
    _skeletonAnimation->Keyed.UnsubscribeAll(*this);
    _skeletonAnimation->Interrupted.UnsubscribeAll(*this);
}

void ItemAudioHandler::HandleSkeletonEvent(TrackEntry& entry, const KeyedEvent& cue) {
    const auto clip = Assets::Find<AudioClip>(cue.name);
    if (!clip) {
        if (PassOf(entry, cue) == 0) Log::Warning("[SkeletonEvent] Audio File: {} not Loaded.", cue.name);
        return Log::Warning("[SkeletonEvent] Audio File: {} not Found", cue.name);
    }
    // A reference into the map, made empty on first use, so that the assignment below is what
    // OnAnimationInterrupt later finds.
    Ref<AudioSource>& source = _cuesByTrack[entry.Track()][cue.name];
    // A clip longer than its pass is left to play out and is not started over itself.
    if (!IsDue(entry, cue) || (source && source->IsPlaying())) return;
    if (const auto audio = AudioManager::Get()) source = audio->PlaySound(clip, Vec2(GetObject().Position()));
}

void ItemAudioHandler::OnAnimationInterrupt(TrackEntry& entry) {
    // The exchange empties the track's cues before they are stopped, so the next animation on it
    // starts with none.
    for (const auto& [cue, source] : std::exchange(_cuesByTrack[entry.Track()], {})) {
        // To StopSound, no source means every sound in the house.
        if (source) AudioManager::Get()->StopSound(source);
    }
}

}  // namespace mimsy
