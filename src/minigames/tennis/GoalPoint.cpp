/*
 * Runs a target's life as two chained routines. Setup starts the growing, which after 0.35 seconds
 * starts the disc's filling and the timer; when the timer runs out, it reports to the controller
 * through GoalPointTimeout. A press goes to the controller first, which answers with Touched, and
 * that stops both routines so that no timeout follows. `_disabled` starts true, so presses count
 * only between Setup and Disable.
 */
#include "minigames/tennis/GoalPoint.h"

#include "engine/tween/Tweens.h"
#include "minigames/tennis/WackamoleControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GoalPoint);

namespace {

constexpr float kGrowSeconds = 0.35f;
/// After the disc is full, the target ticks for this long before its ball flies past.
constexpr float kTickingSeconds = 1.2f;
constexpr float kPulseScale = 0.8f;
constexpr float kPulseSeconds = 0.14f;
// An even number of yoyo passes ends at the scale it began with; 8 passes of 0.14 seconds take
// 1.12, just inside the 1.2 seconds of ticking.
constexpr int kPulsePasses = 8;
constexpr float kPopGrowth = 0.3f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void GoalPoint::Describe(Schema<GoalPoint>& schema) {
    schema.Extends<Component>()
        .Required("_sprite", &GoalPoint::_sprite)
        .Field("_size", &GoalPoint::_size)
        .Shown("_disabled", &GoalPoint::_disabled)
        .Shown("Shot", &GoalPoint::Shot_);
}

void GoalPoint::Setup(float time, Ref<WackamoleControl> wackamoleControl) {
    _wackamoleControl = wackamoleControl;
    _disabled = false;
    Shot_ = false;
    _routine.Stop();
    _setup.Restart(*this, SetupRoutine(time));
}

Routine GoalPoint::SetupRoutine(float time) {
    // Tweens of the last life, such as the controller's shrink to 0, would otherwise pull against
    // the new growth.
    tween::KillAll(GetObject());
    tween::KillAll(*_sprite);
    _sprite->SetLocalScale(Vec2(0));
    GetObject().SetLocalScale(Vec2(0));
    tween::Scale(*this, GetObject(), _size, kGrowSeconds).Ease(Ease::OutSine);
    co_await Seconds(kGrowSeconds);
    _fill = tween::Scale(*this, *_sprite, 1, time).Ease(Ease::OutSine);
    _routine.Restart(*this, TimerRoutine(time));
}

Routine GoalPoint::TimerRoutine(float time) {
    co_await NextFrame();
    co_await Seconds(time);
    _wackamoleControl->PlayTicking();
    _cor = tween::Scale(*this, GetObject(), kPulseScale, kPulseSeconds)
               .Ease(Ease::InOutSine)
               .Loops(kPulsePasses, LoopMode::Yoyo);
    co_await Seconds(kTickingSeconds);
    _wackamoleControl->GoalPointTimeout(Ref<GoalPoint>(this));
}

void GoalPoint::Touched() {
    _cor.Kill();
    _wackamoleControl->StopTicking();
    // Out and back: a pop that lands on the full size.
    tween::Scale(*this, GetObject(), _size + kPopGrowth, kPopSeconds / 2)
        .Ease(Ease::InOutSine)
        .Loops(2, LoopMode::Yoyo);
    Disable();
}

void GoalPoint::Disable() {
    // Either may be under way: the timer starts only once the target has grown.
    _setup.Stop();
    _routine.Stop();
    _disabled = true;
}

void GoalPoint::OnColliderPress() {
    if (_disabled || !_wackamoleControl || _wackamoleControl->GameFinished()) return;
    _wackamoleControl->ClickGoalPoint(Ref<GoalPoint>(this));
}

}  // namespace mimsy
