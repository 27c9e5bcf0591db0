#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Tracks.h"

namespace engine {

class Component;

/// A rig in motion: all that `Skeleton` (in the world) and `CanvasSkeleton` have in common, so that a `Ref<Puppet>`
/// holds either. Everything here works while the object is inactive, though time then stands still. Whatever is asked
/// about the pose is current, without waiting for a frame.
///
/// Animations play on numbered tracks, and a higher track overrides only what it keys. The events `Completed`,
/// `Interrupted` and `Keyed` report on all of them; handlers may play and queue.
class Puppet : public Tracks {
public:
    virtual ~Puppet() = default;

    /// The component that this is.
    virtual Component& AsComponent() = 0;
    /// From the rig's space (world units from its drawing's pivot) to the world.
    virtual Affine RigToWorld() const = 0;

    Ref<engine::Rig> Rig() const { return _rig; }
    /// Starts afresh on this rig, even if it is the same: the tracks are emptied, and the starting skin and animation
    /// apply if it has them. Subscriptions to the skeleton's events stay.
    void SetRig(Ref<engine::Rig> rig);

    bool HasAnimation(std::string_view name) const;
    /// In seconds; 0 for an animation that the rig lacks.
    float DurationOf(std::string_view name) const;
    /// The name of what a track plays; empty if nothing. A finished one-shot holds its last pose and stays current.
    const std::string& CurrentName(int track = 0) const;

    /// Interrupts what the track plays and drops its queue. Throws `std::invalid_argument` for an unknown name.
    Ref<TrackEntry> Play(int track, std::string_view name, bool loop = false);
    /// Plays after the last entry of the track, or at once if there is none. Without a delay it starts at the end of
    /// that entry's pass, also if it loops. With a negative one it has faded in that long before the end. A positive
    /// one counts from that entry's start, or from now if it is playing already.
    Ref<TrackEntry> Queue(int track, std::string_view name, bool loop = false, float delay = 0);
    /// Plays the empty animation: the track fades to what lies beneath it, and is then empty.
    Ref<TrackEntry> PlayEmpty(int track, float mix = 0);
    Ref<TrackEntry> QueueEmpty(int track, float mix = 0, float delay = 0);
    /// Empties the track at once, without an event.
    void ClearTrack(int track) { Remove(track); }
    void ClearTracks() { RemoveAll(); }

    /// Multiplies the passing of time on all tracks; 0 freezes them.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    /// How much of the object's movement, in x and y, makes springy bones trail: from 0 to 1, which it is at first.
    void SetInertia(Vec2 share) { _inertia = share; }

    bool HasSkin(std::string_view name) const;
    /// Empty after a name that the rig lacks, when it looks as in "default".
    const std::string& SkinName() const { return _skinName; }
    void SetSkin(std::string_view name);
    /// Wears these skins, later over earlier, under a name of its own. Those that the rig lacks are left out.
    void CombineSkins(std::string name, std::span<const std::string> skins);

    bool HasBone(std::string_view name) const;
    /// These two throw `std::invalid_argument` for an unknown name.
    Affine BoneToWorld(std::string_view name) const;
    Vec2 BonePosition(std::string_view name) const { return BoneToWorld(name).origin; }

    const Pose& CurrentPose() const;
    /// Differs whenever the pose may have changed.
    int PoseVersion() const;

    /// Moves time on. The frame does this for every enabled skeleton.
    void Advance(float seconds);

protected:
    /// Adds the fields `rig`, `skin`, `animation`, `loop`, `speed` and `inertia`, and the operations.
    template <class T>
    static void DescribePuppet(Schema<T>& schema);
    /// For the hooks of the component: checks the names in those fields and starts; starts as a clone, in the
    /// original's skin; and joins the frame's list.
    void ValidatePuppet();
    void CopyPuppet(const Puppet& original);
    void EnablePuppet();
    /// Springs swing only while somebody looks.
    void NoteSeen() const { _framesUnseen = 0; }
    /// Roughly where it is in the rig's space, without the cost of posing it.
    Rect LooseBounds() const;

private:
    friend class BoneFollower;
    friend class Puppeteer;

    void StartAfresh();
    void NoteChanges() const;
    void Invalidate() const;
    void Dress(std::span<const std::string> skins);
    const RigAnimation& Require(std::string_view animation) const;
    BoneIndex IndexOf(std::string_view bone) const;
    void Solve(float seconds) const;
    void MoveSprings(float seconds);
    void Hold(std::string_view name, std::optional<Vec2> worldPoint);
    void PlayOnce(std::string name) { Play(0, name); }
    void PlayLooping(std::string name) { Play(0, name, true); }
    void Wear(std::string name) { SetSkin(name); }

    Ref<engine::Rig> _rig;
    std::string _startingSkin;
    std::string _startingAnimation;
    bool _startsLooping = true;
    float _speed = 1;
    Vec2 _inertia{1, 1};

    bool _isListed = false;
    std::string _skinName;
    std::vector<BoneLook> _looks;
    std::optional<Vec2> _lastPosition;
    mutable Pose _pose;
    mutable KeyedPose _keys;
    mutable int _poseVersion = 0;
    mutable int _framesUnseen = 0;
    mutable bool _isStale = true;
    mutable int _framesSinceSolved = 0;
};

template <class T>
void Puppet::DescribePuppet(Schema<T>& schema) {
    schema.Shorthand("rig")
        .Field("rig", &Puppet::_rig)
        .Field("skin", &Puppet::_startingSkin)
        .Field("animation", &Puppet::_startingAnimation)
        .Field("loop", &Puppet::_startsLooping)
        .Field("speed", &Puppet::_speed)
        .Field("inertia", &Puppet::_inertia);
    schema.Operation("Play", &Puppet::PlayOnce)
        .Operation("Loop", &Puppet::PlayLooping)
        .Operation("SetSkin", &Puppet::Wear)
        .Operation("SetSpeed", &Puppet::SetSpeed);
}

}  // namespace engine
