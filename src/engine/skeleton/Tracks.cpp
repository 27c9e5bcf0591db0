/*
 * Plays one current entry and a queue behind it on each numbered track. A step advances the
 * current entries, then starts queued ones that are due, then drops tracks that have run empty.
 * Events are gathered as notices along the way and raised by `Deliver` outside the walks over
 * `_tracks`, because a handler may start or remove tracks. The map is sorted by number, so higher
 * tracks are applied over lower ones.
 */
#include "engine/skeleton/Tracks.h"

#include <utility>

namespace engine {

Ref<TrackEntry> Tracks::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.current.get();
}

const RigAnimation* Tracks::PlayingOn(int track) const {
    const Ref<TrackEntry> entry = Current(track);
    return entry ? entry->_animation : nullptr;
}

const RigAnimation* Tracks::LastOn(int track) const {
    const auto found = _tracks.find(track);
    if (found == _tracks.end() || found->second.queue.empty()) return PlayingOn(track);
    return found->second.queue.back()->_animation;
}

Ref<TrackEntry> Tracks::Start(int track, const RigAnimation* animation, bool loops, float mix) {
    auto entry = std::make_shared<TrackEntry>(track, animation, loops);
    entry->_mix = mix;
    // Taken before the move below empties `entry`.
    const Ref<TrackEntry> started = entry.get();
    // Entries still waiting go without an Interrupted event, since they were never current.
    _tracks[track].queue.clear();
    Replace(_tracks[track], std::move(entry));
    Deliver();
    return started;
}

Ref<TrackEntry> Tracks::Append(int track, const RigAnimation* animation, bool loops, float mix, float delay) {
    const auto found = _tracks.find(track);
    if (found == _tracks.end()) return Start(track, animation, loops, mix);

    std::vector<EntryPointer>& queue = found->second.queue;
    const TrackEntry& before = queue.empty() ? *found->second.current : *queue.back();
    auto entry = std::make_shared<TrackEntry>(track, animation, loops);
    entry->_mix = mix;
    if (delay > 0) {
        entry->_startsAt = before._time + delay;
    } else {
        // With no delay the entry starts as the pass before it ends; a negative delay counts back
        // from there, and by the mix as well. Behind a loop of 2 seconds now at 3, the pass ends
        // at 4, so a delay of -0.5 with a mix of 0.2 gives 3.3. The maximum keeps the start from
        // lying in the past.
        entry->_startsAt = std::max(before._time, before.EndOfPass() + (delay < 0 ? delay - mix : 0.0f));
    }
    return queue.emplace_back(std::move(entry)).get();
}

void Tracks::Remove(int track) { _hasChanged |= _tracks.erase(track) > 0; }

void Tracks::RemoveAll() {
    _tracks.clear();
    _hasChanged = true;
}

void Tracks::Replace(Track& track, EntryPointer next) {
    if (const EntryPointer& old = track.current) {
        // There is no fading from what nobody has seen.
        next->_fadingOut = old->_hasAdvanced ? old : old->_fadingOut;
        // The notice shares ownership, so the old entry outlives its place on the track until its
        // handlers have run.
        _notices.push_back({Notice::Kind::Interrupted, old});
    }
    track.current = std::move(next);
    _hasChanged = true;
}

// An entry's end is heard before the queue moves on: its handler sees the last pose, and may replace the queue.
void Tracks::AdvanceTracks(float seconds) {
    for (auto& [number, track] : _tracks) AdvanceEntry(track.current, seconds);
    Deliver();
    for (auto& [number, track] : _tracks) StartWhatIsDue(track);
    // An empty animation started with a mix of 0.3 keeps its track for 0.3 seconds, while the old
    // entry fades, and then the track goes.
    std::erase_if(_tracks, [](const auto& each) {
        const Track& track = each.second;
        return !track.current->_animation && !track.current->_fadingOut && track.queue.empty();
    });
    Deliver();
}

void Tracks::AdvanceEntry(const EntryPointer& entry, float seconds) {
    // Asked before the time moves, so the step that brings a one-shot to its end still counts as a
    // change.
    _hasChanged |= seconds > 0 && entry->IsMoving();
    entry->_hasAdvanced = true;
    // Entries fading out keep playing, down the whole chain, but only the current one raises
    // events. A finished fade lets go of everything behind it, which also ends this loop.
    for (TrackEntry* each = entry.get(); each; each = each->_fadingOut.get()) {
        each->_time += seconds;
        each->_mixed += seconds;
        if (each->_fadingOut && each->_mixed >= each->_mix) {
            each->_fadingOut.reset();
            _hasChanged = true;
        }
    }
    if (!entry->_animation) return;
    // `_heardUntil` begins at -1, so the first span takes in time 0. Each later span begins where
    // the last one ended.
    ForEachMoment(
        entry->_animation->Keys(), entry->_loops, std::exchange(entry->_heardUntil, entry->_time), entry->_time,
        [&](const KeyedEvent& event) { _notices.push_back({Notice::Kind::Keyed, entry, &event}); },
        [&] { _notices.push_back({Notice::Kind::Completed, entry}); });
}

void Tracks::StartWhatIsDue(Track& track) {
    // An entry that a handler has just started has not advanced yet, so its queue waits for the
    // next step.
    if (track.queue.empty() || !track.current->_hasAdvanced) return;
    const double overdue = track.current->_time - track.queue.front()->_startsAt;
    if (overdue < 0) return;
    EntryPointer next = std::move(track.queue.front());
    track.queue.erase(track.queue.begin());
    // The next entry starts as far in as it is late: due at 4 with the clock at 4.05, it begins at
    // 0.05. Its `_heardUntil` stays at -1, so the skipped part is still heard.
    next->_time += overdue;
    Replace(track, std::move(next));
}

void Tracks::Deliver() {
    // Handlers may call back into here. Their notices join the list, and the outer loop raises
    // them in turn.
    if (_isDelivering) return;
    _isDelivering = true;
    // Goes by index and asks for the size each round, as a growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < _notices.size(); ++i) {
        const Notice notice = _notices[i];  // A copy, since handlers add notices.
        TrackEntry& entry = *notice.entry;
        switch (notice.kind) {
            case Notice::Kind::Completed:
                entry.Completed.Raise(entry);
                Completed.Raise(entry);
                break;
            case Notice::Kind::Interrupted:
                entry.Interrupted.Raise(entry);
                Interrupted.Raise(entry);
                break;
            case Notice::Kind::Keyed: Keyed.Raise(entry, *notice.event); break;
        }
    }
    _notices.clear();
    _isDelivering = false;
}

void Tracks::ApplyTracks(KeyedPose& pose) const {
    for (const auto& [number, track] : _tracks) track.current->Apply(pose);
}

bool Tracks::TakeChange() const {
    // `|=` does not short-circuit, so the jump flag of every current entry is cleared, not just
    // the first one set.
    for (const auto& [number, track] : _tracks) _hasChanged |= std::exchange(track.current->_hasJumped, false);
    return std::exchange(_hasChanged, false);
}

}  // namespace engine
