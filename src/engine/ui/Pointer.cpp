/*
 * Turns the frame's touches into calls on handler components. CanvasPointers keeps one Gesture per
 * touch id, from the touch's beginning to its end, and passes the touch on to it. A Gesture
 * raycasts at the finger, finds its receivers once at the press, and holds on to them, so that up,
 * drag and click go to the objects that were pressed even after the finger has left them. Hover
 * follows the finger instead.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <map>

#include "engine/core/Facility.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

template <class Handler>
bool Listens(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

/// The object itself or its nearest ancestor that handles the event.
template <class Handler>
Ref<Object> ReceiverFrom(Ref<Object> object) {
    // An object whose handlers are all disabled is passed over like one without any, so the event
    // climbs on. The result is null when no ancestor listens.
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), Listens<Handler>))
        object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& receiver, void (Handler::*call)(Parameter), const Argument& argument) {
    if (!receiver) return;
    for (const Ref<Handler>& handler : receiver->GetComponents<Handler>()) {
        // Checked again for each handler, because the one called before it may have disabled it.
        if (Listens(handler)) Guard(handler.template As<Component>(), [&] { (*handler.*call)(argument); });
    }
}

Ref<Object> TopmostAt(Vec2 screenPoint) {
    const std::vector<Ref<Object>> hits = EventSystem::Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

/// One finger, from its press to its release.
class Gesture {
public:
    void Begin(const Touch& touch) {
        _event = {.touchId = touch.id, .pressPosition = touch.position, .over = {}, .pressed = {}};
        Track(touch);
        _event.pressed = _event.over;
        // The receivers are settled before OnPointerDown goes out, so what that handler does to
        // the hierarchy cannot redirect the rest of the gesture.
        _awaitsUp = ReceiverFrom<PointerUpHandler>(_event.pressed);
        _awaitsClick = ReceiverFrom<ClickHandler>(_event.pressed);
        _dragged = ReceiverFrom<DragHandler>(_event.pressed);
        Send(ReceiverFrom<PointerDownHandler>(_event.pressed), &PointerDownHandler::OnPointerDown, _event);
    }

    void Move(const Touch& touch) {
        Track(touch);
        // Track has already run, so hover keeps up with objects that move beneath a still finger,
        // while a drag needs the finger itself to move.
        if (!_dragged || touch.delta == Vec2(0)) return;
        // Pressed at (100, 100), a finger at (106, 108) is 10 points away and begins the drag.
        // OnBeginDrag and the first OnDrag then go out in the same frame.
        if (!_event.isDragging && Distance(_event.position, _event.pressPosition) >= EventSystem::kDragThreshold) {
            BeginDrag();
        }
        if (_event.isDragging) Send(_dragged, &DragHandler::OnDrag, _event);
    }

    void End(const Touch& touch) {
        Move(touch);
        // Decided before any handler runs, since OnPointerUp may move or hide what lies under the
        // finger. A touch that ends in another phase than Ended still gets its up, but no click.
        // Both receivers may be null, and Send then does nothing.
        const bool isClick =
            touch.phase == TouchPhase::Ended && ReceiverFrom<ClickHandler>(_event.over) == _awaitsClick;
        Send(_awaitsUp, &PointerUpHandler::OnPointerUp, _event);
        if (isClick) Send(_awaitsClick, &ClickHandler::OnPointerClick, _event);
        if (_event.isDragging) Send(_dragged, &DragHandler::OnEndDrag, _event);
        HoverOver(nullptr);
    }

private:
    void Track(const Touch& touch) {
        _event.position = touch.position;
        _event.delta = touch.delta;
        _event.over = TopmostAt(touch.position);
        HoverOver(_event.over);
    }

    void BeginDrag() {
        _event.isDragging = true;
        // A button inside a scroll view loses its click once the view drags, and gets its up right
        // here. The exchange empties `_awaitsUp`, so that End does not send a second one. An
        // object that handles both the press and the drag keeps them.
        if (_awaitsClick != _dragged) _awaitsClick = nullptr;
        if (_awaitsUp != _dragged) Send(std::exchange(_awaitsUp, nullptr), &PointerUpHandler::OnPointerUp, _event);
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }

    void HoverOver(Ref<Object> object) {
        std::vector<Ref<Object>> line;
        for (; object; object = object->Parent()) line.push_back(object);
        // `_hovered` is replaced before anything is sent. Going from one button to its sibling,
        // the first gets an exit and the second an enter, while their shared parents are in both
        // lines and hear nothing.
        const std::vector<Ref<Object>> before = std::exchange(_hovered, line);
        for (const Ref<Object>& each : before) {
            if (std::ranges::count(line, each) == 0) Send(each, &HoverHandler::OnPointerExit, _event);
        }
        for (const Ref<Object>& each : line) {
            if (std::ranges::count(before, each) == 0) Send(each, &HoverHandler::OnPointerEnter, _event);
        }
    }

    PointerEvent _event;
    Ref<Object> _awaitsUp;
    Ref<Object> _awaitsClick;
    Ref<Object> _dragged;
    std::vector<Ref<Object>> _hovered;
};

class CanvasPointers : public Facility {
public:
    CanvasPointers() {
        Input::SetUiTest([](Vec2 screenPoint) { return bool(TopmostAt(screenPoint)); });
    }

    void Run(Phase phase) override {
        if (phase != Phase::CanvasPointers) return;
        for (const Touch& touch : Input::Touches()) Follow(touch);
        if (isEnabled && Input::Wheel() != 0) {
            Send(ReceiverFrom<WheelHandler>(TopmostAt(Input::PointerPosition())), &WheelHandler::OnWheel,
                 Input::Wheel());
        }
    }

    bool isEnabled = true;

private:
    void Follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            // Being disabled blocks new presses alone: a gesture under way still runs to its end,
            // so its receivers get their up and end of drag.
            if (isEnabled) _gestures[touch.id].Begin(touch);
            return;
        }
        const auto found = _gestures.find(touch.id);
        // A touch that began while events were off has no gesture and stays ignored until it is
        // lifted.
        if (found == _gestures.end()) return;
        if (touch.IsHeld()) return found->second.Move(touch);
        found->second.End(touch);
        _gestures.erase(found);
    }

    std::map<int, Gesture> _gestures;
};

ENGINE_FACILITY(CanvasPointers);

}  // namespace

void EventSystem::SetEnabled(bool enabled) { Use<CanvasPointers>().isEnabled = enabled; }

bool EventSystem::IsEnabled() { return Use<CanvasPointers>().isEnabled; }

}  // namespace engine
