#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace mimsy {

/// Pull back and let go: a press anywhere begins a pull, and the aim points from the finger back to where the press
/// began, as far as the finger went, up to a limit. Positions are in the world.
class PullToAim {
public:
    /// What the pointer did in one frame.
    struct Pointer {
        engine::Vec2 position;
        bool pressed = false;
        bool released = false;
    };

    explicit PullToAim(float maxLength = std::numeric_limits<float>::infinity()) : _maxLength(maxLength) {}

    /// Reads this frame's pointer through the main camera.
    void Track(bool mayBegin);
    /// A pull begins only when `mayBegin`; one that is under way goes on to its release whatever it says.
    void Track(bool mayBegin, const Pointer& pointer);

    /// In this frame's Track. A tap begins and is let go in the same frame.
    bool JustBegan() const { return _justBegan; }
    bool JustReleased() const { return _justReleased; }
    /// Also in the frame of the release.
    bool IsPulling() const { return _start.has_value(); }
    /// Where the pull began, and where the finger is. Only while pulling.
    engine::Vec2 Start() const { return *_start; }
    engine::Vec2 Finger() const { return _finger; }
    /// Zero while nothing is pulled.
    engine::Vec2 Aim() const { return _start ? Between(*_start, _finger, _maxLength) : engine::Vec2(); }

    /// From `finger` back to `start`, no longer than `maxLength`.
    static engine::Vec2 Between(engine::Vec2 start, engine::Vec2 finger, float maxLength) {
        return engine::ClampLength(start - finger, maxLength);
    }

private:
    float _maxLength;
    std::optional<engine::Vec2> _start;
    engine::Vec2 _finger{};
    bool _justBegan = false;
    bool _justReleased = false;
};

}  // namespace mimsy
