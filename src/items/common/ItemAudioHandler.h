#pragma once

#include <map>
#include <string>

#include "WickFramework/audio/GameAudio.h"
#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
class TrackEntry;
struct KeyedEvent;
}  // namespace engine

namespace mimsy {

/// Plays an item's sounds: when it is tapped, picked up, put down or refused, and the cues in its animations. A cue is
/// a keyed event named by a clip's path. Its integer is the number of passes in which it sounds, or -1 for all.
class ItemAudioHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ItemAudioHandler>& schema);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using SourcesByCue = std::map<std::string, engine::Ref<engine::AudioSource>>;

    void HandleSkeletonEvent(engine::TrackEntry& entry, const engine::KeyedEvent& cue);
    void OnAnimationInterrupt(engine::TrackEntry& entry);

    wick::GameAudio _onPressSFX;
    wick::GameAudio _onPickSFX;
    wick::GameAudio _onDropOKSFX;
    wick::GameAudio _onDropKOSFX;

    engine::Ref<engine::Skeleton> _skeletonAnimation;
    std::map<int, SourcesByCue> _cuesByTrack;
};

}  // namespace mimsy
