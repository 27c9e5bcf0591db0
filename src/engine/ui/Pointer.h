#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// What a component implements to hear of fingers on a canvas. An event goes to the touched object or to its nearest
// ancestor that handles it, and there to every enabled component that does.

namespace engine {

class Object;

/// Positions are screen points.
struct PointerEvent {
    int touchId = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// The topmost graphic under the finger now, and when it came down.
    Ref<Object> over;
    Ref<Object> pressed;
    bool isDragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that was pressed, wherever the finger is by then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A release over the pressed object, unless another object took the gesture as a drag. It comes before OnEndDrag.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// To forward a drag, call these on the scroll view.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A finger that is down comes over, or leaves, the object or anything below it. Lifting it leaves too.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// `amount` is as Input::Wheel gives it.
    virtual void OnWheel(float amount) = 0;
};

/// Input::IsOverUi tells whether a finger is on any of this.
class EventSystem {
public:
    /// How far a finger moves before it drags, in screen points.
    static constexpr float kDragThreshold = 10;

    /// The objects of all graphics that take a touch at this point, topmost first.
    static std::vector<Ref<Object>> Raycast(Vec2 screenPoint);
    /// While off, no new touch reaches any canvas.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

}  // namespace engine
