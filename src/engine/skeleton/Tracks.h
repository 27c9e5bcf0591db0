#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

namespace engine {

/// The clockwork of a skeleton: what plays on each numbered track, what waits behind it, and the events that fall due.
/// Handlers run when the tracks are in order again, so they may call anything here. `Puppet` describes the calls.
class Tracks {
public:
    Event<TrackEntry&> Completed;
    Event<TrackEntry&> Interrupted;
    Event<TrackEntry&, const KeyedEvent&> Keyed;

    Ref<TrackEntry> Current(int track) const;

protected:
    /// A null animation is the empty one.
    Ref<TrackEntry> Start(int track, const RigAnimation* animation, bool loops, float mix);
    Ref<TrackEntry> Append(int track, const RigAnimation* animation, bool loops, float mix, float delay);
    /// The animation that `Append` would follow; null when there is none.
    const RigAnimation* LastOn(int track) const;
    const RigAnimation* PlayingOn(int track) const;
    void Remove(int track);
    void RemoveAll();

    void AdvanceTracks(float seconds);
    void ApplyTracks(KeyedPose& pose) const;
    /// Whether `ApplyTracks` may give another pose than when this was last asked.
    bool TakeChange() const;

private:
    using EntryPointer = std::shared_ptr<TrackEntry>;

    struct Track {
        EntryPointer current;  ///< Never null.
        std::vector<EntryPointer> queue;
    };

    struct Notice {
        enum class Kind { Completed, Interrupted, Keyed };

        Kind kind;
        EntryPointer entry;
        const KeyedEvent* event = nullptr;
    };

    void Replace(Track& track, EntryPointer next);
    void AdvanceEntry(const EntryPointer& entry, float seconds);
    void StartWhatIsDue(Track& track);
    void Deliver();

    std::map<int, Track> _tracks;
    std::vector<Notice> _notices;
    bool _isDelivering = false;
    mutable bool _hasChanged = false;
};

}  // namespace engine
