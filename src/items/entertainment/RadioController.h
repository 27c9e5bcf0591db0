#pragma once

#include <vector>

#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Skeleton;
}  // namespace engine

namespace mimsy {

/// A radio. All the radios of a place share one music: the place's music channel. The first radio of a house switches
/// it on as the child comes in, a tap on any of them switches it on or off, and every radio dances while it plays.
///
/// Off, the place's own tune comes back. The radio music is never let outlive its place: once another place plays its
/// own tune, nothing a radio does touches the channel.
class RadioController : public engine::Component {
public:
    static void Describe(engine::Schema<RadioController>& schema);

    /// A random track of this radio, unless radio music plays already.
    void PlayRandomMusic();
    /// Radio music off: the place's own tune again, and every radio idle.
    static void StopMusic();
    void OnClickToggleRadio();
    static bool AreRadiosOn() { return *_areRadiosOn; }
    /// The radio whose track is playing, or none.
    static engine::Ref<RadioController> Playing() { return *_playing; }
    static const std::vector<engine::Ref<RadioController>>& AllRadios() { return *_allRadios; }
    /// The end of a track's load: it is heard, unless the radios were switched off meanwhile.
    static void OnTrackLoaded(engine::Ref<engine::AudioClip> clip);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Whether the music heard now is the track that a radio started.
    static bool IsRadioTuneHeard();
    /// Back to the tune of the place that the radio stands in, or silence if it has none.
    static void GiveBackPlaceMusic();
    static void AnimateAll();
    void Animate() const;

    std::vector<engine::Ref<engine::AudioClip>> _musicList;
    std::string _actionAnimation = "play";
    std::string _idleAnimation = "idle";
    engine::Ref<engine::Skeleton> _skeletonAnimation;

    inline static engine::PerRun<std::vector<engine::Ref<RadioController>>> _allRadios;
    inline static engine::PerRun<bool> _areRadiosOn{false};
    inline static engine::PerRun<engine::Ref<RadioController>> _playing;
    /// The track that the radios started, to tell it from the tune of a place.
    inline static engine::PerRun<engine::Ref<engine::AudioClip>> _track;
};

}  // namespace mimsy
