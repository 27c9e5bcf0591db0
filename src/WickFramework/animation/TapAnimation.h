#pragma once

#include <memory>

#include "engine/core/Routine.h"

namespace wick {

class Playback;

/// The handle of one code animation. Copy it, keep it or drop it; every call is harmless on an empty one.
class TapAnimation {
public:
    TapAnimation() = default;
    explicit TapAnimation(std::shared_ptr<Playback> playback) : _playback(std::move(playback)) {}

    explicit operator bool() const { return _playback != nullptr; }

    /// Leaves it where it stands, without its callbacks.
    void Stop() const;
    void Pause() const { SetPause(true); }
    void Resume() const { SetPause(false); }
    void SetPause(bool pause) const;
    bool IsPaused() const;
    /// Neither paused, stopped nor finished. One whose object has vanished still counts as playing.
    bool IsPlaying() const;
    void SetFinished() const;

    engine::RoutineHandle GetRoutine() const;
    void SetCoroutine(engine::RoutineHandle routine) const;

private:
    friend class CodeAnimation;

    std::shared_ptr<Playback> _playback;
};

}  // namespace wick
