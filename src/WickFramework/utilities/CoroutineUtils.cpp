/*
 * Turns plain callbacks into routines that the engine resumes. The endless ones share a single
 * loop and differ only in what they wait for, while the timer adds up frame times until its
 * duration is spent.
 */
#include "WickFramework/utilities/CoroutineUtils.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace wick::CoroutineUtils {

using namespace engine;

namespace {

// Takes both parameters by value so that the coroutine owns them after the caller's temporaries
// are gone.
Routine AfterEvery(Wait wait, std::function<void()> callback) {
    while (true) {
        co_await wait;
        if (callback) callback();
    }
}

}  // namespace

Routine CustomUpdate(std::function<void()> onUpdate) { return AfterEvery(EndOfFrame(), std::move(onUpdate)); }

Routine CustomLateUpdate(std::function<void()> onUpdate) { return CustomUpdate(std::move(onUpdate)); }

Routine CustomFixedUpdate(std::function<void()> onUpdate) { return AfterEvery(NextPhysicsStep(), std::move(onUpdate)); }

Routine Timer(float duration, std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    // Time is added before the report, so the first one is above 0 when the frame took time. A
    // duration of 1 with frames of 0.4 reports 0.4, 0.8, 1 and, a frame later, the final 1. A
    // duration of 0 skips the loop and so never divides by it.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        if (onUpdate) onUpdate(Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    if (onUpdate) onUpdate(1);
    if (onComplete) onComplete();
}

RoutineHandle StartTimer(const Entity& caller, float duration, std::function<void(float)> onUpdate,
                         std::function<void()> onComplete) {
    return StartRoutine(caller, Timer(duration, std::move(onUpdate), std::move(onComplete)));
}

}  // namespace wick::CoroutineUtils
