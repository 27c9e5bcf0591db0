#pragma once

#include "engine/input/Input.h"

namespace mimsy {

/// One pointer, in screen points.
class IInputProvider {
public:
    virtual ~IInputProvider() = default;

    virtual engine::Vec2 GetPointerPosition() const = 0;
    /// In the frame in which it went down.
    virtual bool IsPointerDown() const = 0;
    virtual bool IsPointerHeld() const = 0;
    /// In the frame in which it was released.
    virtual bool IsPointerUp() const = 0;
};

/// The primary pointer: the mouse, or the first finger.
class EngineInputProvider final : public IInputProvider {
public:
    engine::Vec2 GetPointerPosition() const override { return engine::Input::PointerPosition(); }
    bool IsPointerDown() const override { return engine::Input::PointerPressed(); }
    bool IsPointerHeld() const override { return engine::Input::PointerHeld(); }
    bool IsPointerUp() const override { return engine::Input::PointerReleased(); }
};

/// One finger, the first unless another is named. Its owner refreshes it once a frame. The position stays where the
/// finger was last seen.
class TouchInputProvider final : public IInputProvider {
public:
    explicit TouchInputProvider(int finger = engine::Input::kPointerId, engine::Vec2 lastSeenAt = {})
        : _finger(finger), _pointerPosition(lastSeenAt) {}

    void Refresh();

    engine::Vec2 GetPointerPosition() const override { return _pointerPosition; }
    bool IsPointerDown() const override { return _isPointerDown; }
    bool IsPointerHeld() const override { return _isPointerHeld; }
    bool IsPointerUp() const override { return _isPointerUp; }

private:
    int _finger;
    bool _isPointerDown = false;
    bool _isPointerHeld = false;
    bool _isPointerUp = false;
    engine::Vec2 _pointerPosition;
};

}  // namespace mimsy
