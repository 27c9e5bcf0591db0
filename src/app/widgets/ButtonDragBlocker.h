#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace mimsy {

/// Takes the drags that begin on its button, so that a scroll view round it does not get them, and reports them.
class ButtonDragBlocker : public engine::Component, public engine::DragHandler {
public:
    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override { OnDragAction.Raise(event); }
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Event<const engine::PointerEvent&> OnBeginDragAction;
    engine::Event<const engine::PointerEvent&> OnDragAction;
    engine::Event<const engine::PointerEvent&> OnEndDragAction;

private:
    bool _isDragging = false;
};

}  // namespace mimsy
