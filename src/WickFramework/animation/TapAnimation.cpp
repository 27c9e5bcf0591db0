/*
 * Passes calls on to the shared Playback, so copies of a handle act on the same animation, and an
 * empty handle does nothing.
 */
#include "WickFramework/animation/TapAnimation.h"

#include "WickFramework/animation/Playback.h"

namespace wick {

void TapAnimation::Stop() const {
    if (!_playback) return;
    _playback->routine.Stop();
    // Playback checks this flag too, so a routine started on it later moves nothing more.
    _playback->isStopped = true;
}

void TapAnimation::SetPause(bool pause) const {
    if (_playback) _playback->isPaused = pause;
}

bool TapAnimation::IsPaused() const { return _playback && _playback->isPaused; }

bool TapAnimation::IsPlaying() const {
    return _playback && !_playback->isPaused && !_playback->isStopped && !_playback->isFinished;
}

void TapAnimation::SetFinished() const {
    if (_playback) _playback->isFinished = true;
}

engine::RoutineHandle TapAnimation::GetRoutine() const {
    return _playback ? _playback->routine : engine::RoutineHandle();
}

void TapAnimation::SetCoroutine(engine::RoutineHandle routine) const {
    if (_playback) _playback->routine = std::move(routine);
}

}  // namespace wick
