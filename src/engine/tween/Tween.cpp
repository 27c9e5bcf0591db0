/*
 * Forwards calls on a handle to the timeline it points to, as long as that is alive. The handle
 * holds only a weak pointer, so operations lock it first. Settings go through `Changed`, which
 * edits the shared timeline in place and returns a copy of the handle for chaining. Steps of a
 * sequence go through `Added`, which works out a start time and passes on the step's timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Motion.h"
#include "engine/tween/Steps.h"
#include "engine/tween/Tweens.h"

namespace engine {

using tween::Motion;
using tween::Steps;
using tween::Timeline;

namespace {

/// Turns a change of a motion into one that other timelines ignore.
auto IfMotion(auto change) {
    return [change](Timeline& timeline) {
        // A plain `Timeline`, such as `tween::After` makes, fails this cast, so easing it does
        // nothing.
        if (auto* motion = dynamic_cast<Motion*>(&timeline)) change(*motion);
    };
}

}  // namespace

std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    // A timeline that something else still holds is refused too once it is no longer alive.
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

template <class Change>
Tween Tween::Changed(Change change) const {
    // The change runs before this returns, so the lambdas below may capture their arguments by
    // reference and move from them.
    if (const auto timeline = Lock()) change(*timeline);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return Changed(IfMotion([&](Motion& motion) { motion.SetEase(ease); }));
}

Tween Tween::Ease(Curve curve) const {
    return Changed(IfMotion([&](Motion& motion) { motion.SetEase(std::move(curve)); }));
}

Tween Tween::Delay(float seconds) const {
    return Changed([&](Timeline& timeline) { timeline.settings.delay = std::max(0.0f, seconds); });
}

Tween Tween::Loops(int passes, LoopMode mode) const {
    return Changed([&](Timeline& timeline) {
        // -3 becomes `kForever`, 0 becomes 1 and 2 stays 2.
        timeline.settings.passes = passes < 0 ? kForever : std::max(passes, 1);
        timeline.settings.loopMode = mode;
    });
}

Tween Tween::Relative() const {
    return Changed(IfMotion([](Motion& motion) { motion.MakeRelative(); }));
}

Tween Tween::From() const {
    return Changed(IfMotion([](Motion& motion) { motion.PlayFromEnd(); }));
}

Tween Tween::SpeedBased() const {
    return Changed(IfMotion([](Motion& motion) { motion.MakeSpeedBased(); }));
}

Tween Tween::Unscaled() const {
    return Changed([](Timeline& timeline) { timeline.settings.unscaled = true; });
}

Tween Tween::Id(std::string id) const {
    return Changed([&](Timeline& timeline) { timeline.settings.id = std::move(id); });
}

Tween Tween::Target(const Entity& target) const {
    return Changed([&](Timeline& timeline) { timeline.SetTarget(target); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return Changed([&](Timeline& timeline) { timeline.settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Changed([&](Timeline& timeline) { timeline.settings.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Changed([&](Timeline& timeline) { timeline.settings.onComplete = std::move(callback); });
}

void Tween::Kill() const {
    if (const auto timeline = Lock()) timeline->Kill();
}

void Tween::Complete() const {
    if (const auto timeline = Lock()) timeline->Complete();
}

void Tween::Pause() const {
    if (const auto timeline = Lock()) timeline->settings.paused = true;
}

void Tween::Resume() const {
    if (const auto timeline = Lock()) timeline->settings.paused = false;
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
    const auto timeline = Lock();
    // Only the flag counts here, so a tween waiting out its delay is playing as well.
    return timeline && !timeline->settings.paused;
}

template <class Start>
Sequence Sequence::Added(const Tween& step, Start start) const {
    // If the sequence or the step has ended, nothing is added. `std::invoke` lets `start` be a
    // member of `Steps` or a lambda that takes one.
    const auto steps = std::dynamic_pointer_cast<Steps>(Lock());
    if (steps && step.IsActive()) steps->Add(std::invoke(start, *steps), step.Lock());
    return *this;
}

Sequence Sequence::Then(const Tween& step) const { return Added(step, &Steps::End); }

Sequence Sequence::With(const Tween& step) const { return Added(step, &Steps::LastStart); }

Sequence Sequence::At(float seconds, const Tween& step) const {
    return Added(step, [&](const Steps&) { return std::max(0.0f, seconds); });
}

Sequence Sequence::Wait(float seconds) const {
    const auto steps = Lock();
    // The pause is a step like any other: after `Then(a).Wait(1)`, `With(b)` starts b together
    // with the pause, not with a. Once the sequence has ended no timer is made, since it would run
    // on its own.
    return steps ? Then(tween::After(*steps->Owner(), seconds, nullptr)) : *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    const auto steps = Lock();
    return steps ? Then(tween::After(*steps->Owner(), 0.0f, std::move(callback))) : *this;
}

}  // namespace engine
