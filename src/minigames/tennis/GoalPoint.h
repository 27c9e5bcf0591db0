#pragma once

#include "engine/core/Routine.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace mimsy {

class WackamoleControl;

/// One round target on the court. It grows in, its inner disc fills for `time` seconds, and then it ticks and pulses
/// for a little longer before its ball flies past. A press while it waits asks the controller for a return.
class GoalPoint : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<GoalPoint>& schema);

    /// Starts the target's life afresh, also when it is reused while it still lives.
    void Setup(float time, engine::Ref<WackamoleControl> wackamoleControl);
    /// The child reached it in time: it pops, and its timer stops.
    void Touched();
    /// Its timer stops, and presses are no longer heard.
    void Disable();

    bool IsDisabled() const { return _disabled; }
    /// Its miss is being played.
    bool Shot() const { return Shot_; }
    void SetShot(bool shot) { Shot_ = shot; }
    /// Its full scale.
    float Size() const { return _size; }
    /// The inner disc, which shows how much of the waiting is over.
    engine::Ref<engine::Object> Disc() const { return _sprite; }

protected:
    void OnColliderPress() override;

private:
    engine::Routine SetupRoutine(float time);
    engine::Routine TimerRoutine(float time);

    bool _disabled = true;
    bool Shot_ = false;
    engine::Ref<engine::Object> _sprite;
    float _size = 1.25f;
    engine::RoutineSlot _routine, _setup;
    engine::Ref<WackamoleControl> _wackamoleControl;
    engine::Tween _cor, _grow, _fill;
};

}  // namespace mimsy
