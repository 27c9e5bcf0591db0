/*
 * Turns elapsed time into a delay, passes and callbacks. Advance adds up frame times, and Seek
 * rewinds before the delay is over, or else starts the timeline once, shows the present pass
 * through the subclass's Show, and finishes at the end. Callbacks may kill the timeline midway,
 * which is why IsAlive is asked again between steps.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Guard.h"

namespace engine::tween {
namespace {

/// Frame times do not add up exactly; without this a tween could end one frame late.
constexpr double kRounding = 1e-6;

}  // namespace

Timeline::Timeline(const Entity& owner, double passSeconds)
    : _passSeconds(passSeconds > 0.0 ? passSeconds : 0.0), _owner(&owner), _target(&owner) {}

void Timeline::SetTarget(const Entity& target) { _target = &target; }

bool Timeline::HasTarget(const Entity& target) const { return _target.Get() == &target; }

bool Timeline::IsAlive() const { return !_ended && _owner && _target; }

double Timeline::TotalSeconds() const {
    if (settings.passes == Tween::kForever) return std::numeric_limits<double>::infinity();
    return settings.delay + _passSeconds * settings.passes;
}

void Timeline::Advance(double seconds) {
    _elapsed += seconds;
    Seek(_elapsed);
}

void Timeline::Seek(double time) {
    if (!IsAlive()) return;
    if (time + kRounding < settings.delay) return Rewind();
    if (_stage == Stage::Fresh) Start();

    const bool atEnd = time + kRounding >= TotalSeconds();
    // A sequence goes on seeking its steps after they end; this keeps onUpdate and onComplete from
    // repeating.
    if (atEnd && _stage == Stage::Finished) return;
    _stage = Stage::Playing;
    PlayTo(atEnd ? std::numeric_limits<double>::infinity() : std::max(0.0, time - settings.delay));
    if (IsAlive()) Notify(settings.onUpdate);
    if (IsAlive() && atEnd) Finish();
}

void Timeline::Complete() {
    // An endless timeline has no final state to show, and is only killed.
    if (std::isfinite(TotalSeconds())) Seek(std::numeric_limits<double>::max());
    Kill();
}

void Timeline::Start() {
    _stage = Stage::Playing;
    Notify(settings.onStart);
    if (IsAlive()) Begin();
}

void Timeline::Rewind() {
    // Nothing has been shown yet, or it is already undone.
    if (_stage == Stage::Fresh || _stage == Stage::Rewound) return;
    _stage = Stage::Rewound;
    _pass = 0;
    Show(kBeforeStart);
}

/// An infinite `time` stands for the very end.
void Timeline::PlayTo(double time) {
    const bool toEnd = std::isinf(time);
    const bool hasLength = _passSeconds > 0.0;
    // 2.5 seconds into passes of 1 second is pass 2, counted from 0. At the very end, dividing
    // would give one pass too many.
    const int pass = toEnd ? settings.passes - 1 : hasLength ? static_cast<int>(time / _passSeconds) : 0;

    // A pass that the frame leaves behind is played out, so that a sequence skips none of its callbacks.
    if (pass > _pass) {
        // `_pass` is still the old pass here, so a Yoyo pass is finished in its own direction.
        ShowPass(_passSeconds);
        if (IsAlive() && settings.loopMode == LoopMode::Restart) Show(kBeforeStart);
    }
    _pass = pass;
    ShowPass(toEnd ? _passSeconds : pass == 0 ? time : time - pass * _passSeconds);
}

void Timeline::ShowPass(double time) {
    // Odd passes run in reverse: 0.3 seconds into a pass of 1 second shows the state at 0.7.
    const bool backwards = settings.loopMode == LoopMode::Yoyo && _pass % 2 == 1;
    if (IsAlive()) Show(backwards ? _passSeconds - time : time);
}

void Timeline::Finish() {
    _stage = Stage::Finished;
    // Killed before the callback, which thus finds it ended. A step stays alive, since its
    // sequence may seek back into it.
    if (!_isStep) Kill();
    Notify(settings.onComplete);
}

void Timeline::Notify(const std::function<void()>& callback) const {
    if (callback) Guard(_owner, callback);
}

}  // namespace engine::tween
