#pragma once

#include "engine/core/Routine.h"

/// Small routines made of callbacks. Any callback may be empty.
namespace wick::CoroutineUtils {

/// These two call back at the end of every frame, this one included, for ever.
engine::Routine CustomUpdate(std::function<void()> onUpdate);
engine::Routine CustomLateUpdate(std::function<void()> onUpdate);
/// Calls back after every physics step, for ever.
engine::Routine CustomFixedUpdate(std::function<void()> onUpdate);

/// Reports progress in 0..1 once a frame of game time, beginning at once. The last report is exactly 1, right before
/// `onComplete`; a timer that is stopped makes neither call.
engine::Routine Timer(float duration, std::function<void(float)> onUpdate, std::function<void()> onComplete = {});
engine::RoutineHandle StartTimer(const engine::Entity& caller, float duration, std::function<void(float)> onUpdate,
                                 std::function<void()> onComplete = {});

/// A handle knows its owner, and stopping an empty one is harmless.
inline void StopCoroutineIfExists(const engine::RoutineHandle& coroutine) { coroutine.Stop(); }

}  // namespace wick::CoroutineUtils
