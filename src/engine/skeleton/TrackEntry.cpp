#include "engine/skeleton/TrackEntry.h"

namespace engine {

const std::string& TrackEntry::Name() const {
    static const std::string kEmpty;
    return _animation ? _animation->Name() : kEmpty;
}

void TrackEntry::SetTime(float seconds) {
    _time = std::max(seconds, 0.0f);
    _heardUntil = _time > 0 ? _time : -1;
    _hasJumped = true;
}

double TrackEntry::EndOfPass() const {
    const double length = _animation ? Duration() : _mix;
    if (_loops && length > 0) return (std::floor(_time / length) + 1) * length;
    return std::max(length, _time);
}

bool TrackEntry::IsMoving() const {
    return _fadingOut || (_animation && _animation->Moves() && (_loops || !IsComplete()));
}

// Both sides of a cross-fade start from the lower tracks, so a channel that only one of them keys fades from or to
// what lies beneath. Pictures and draw order cannot fade, and change at once.
void TrackEntry::Apply(KeyedPose& pose) const {
    KeyedPose outgoing;
    if (_fadingOut && _mixed < _mix) {
        outgoing = pose;
        _fadingOut->Apply(outgoing);
    }
    if (_animation) _animation->Apply(ProgressAt(_animation->Keys(), _loops, _time), pose);
    for (std::size_t i = 0; i < outgoing.size(); ++i) {
        pose[i].offsets.BlendTowards(outgoing[i].offsets, SmoothStep(1, 0, _mixed / _mix));
    }
}

}  // namespace engine
