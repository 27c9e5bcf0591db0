#pragma once

#include "app/touch/IPressable.h"
#include "app/touch/InputProviders.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "houses/views/PriorityEvent.h"

namespace engine {
class SortingGroup;
}

namespace mimsy {

/// The priorities of `ViewInputHandler::OnEndDrag`.
namespace end_drag {
inline constexpr int kLetGo = 0;  ///< The camera, the outline, and whoever may take the view before it falls.
inline constexpr int kPlace = 1;
inline constexpr int kMerge = 4;
}  // namespace end_drag

/// A component that hands something out when a finger pulls at its view, and that view cannot be dragged.
class IGenerator {
public:
    virtual void Generate() = 0;

protected:
    ~IGenerator() = default;
};

enum class Gesture { None, Pressing, Dragging, PullingInVain };
ENGINE_ENUM(Gesture, None, Pressing, Dragging, PullingInVain);

/// Turns a press on a view into a click or a drag, and carries the view. It follows the finger that pressed it, so
/// several views can be in the air at once. Every `OnBeginDrag` is followed by one `OnEndDrag` once that finger is
/// gone, wherever it was lifted and whatever was disabled meanwhile.
class ViewInputHandler : public engine::Component, public IPressableDown, public IPressableUp {
public:
    static void Describe(engine::Schema<ViewInputHandler>& schema);
    /// Of the views that are being dragged, the one that was picked up first; empty when there is none.
    static engine::Ref<ViewInputHandler> OldestDrag();
    static bool IsAnyDragging() { return static_cast<bool>(OldestDrag()); }

    void OnPressDown() override;
    void OnPressUp() override;
    /// Starts a drag by a finger that is already on the move, for a view that was pulled out of a menu. If the finger
    /// has been lifted meanwhile, the view is dropped where it is.
    void Grab(int finger = engine::Input::kPointerId);

    bool IsDragging() const { return _gesture == Gesture::Dragging; }
    /// Where the finger of the latest press is, or was lifted. Use these, and not the primary pointer, in handlers.
    engine::Vec2 PointerPosition() const { return _inputProvider.GetPointerPosition(); }
    engine::Vec2 PointerWorldPosition() const;

    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    bool IsDraggingDisabled() const { return _draggingDisabled; }
    void DisableDragging(bool disable) { _draggingDisabled = disable; }
    /// The view is then held by its pivot, and not where the finger took it.
    void DisableDragOffset(bool disable) { _isDragOffsetDisabled = disable; }

    bool RaycastTarget() const override { return true; }
    GlobalInputLayer GlobalGroup() const override { return GlobalInputLayer::Global; }
    int LayerDepth() const override;
    int LayoutOrder() const override;
    float YPosition() const override { return GetObject().Position().y; }
    engine::Ref<engine::Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<engine::Ref<IPressable>> ContainedPressables() const override;

    /// A click: a press and release without movement.
    engine::Event<> OnPress;
    engine::Event<> OnBeginDrag;
    /// In every frame of a drag.
    engine::Event<> OnDragging;
    PriorityEvent OnEndDrag;

    /// For any view, after its own event.
    inline static engine::Event<> OnPressStatic;
    inline static engine::Event<> OnBeginDragStatic;
    inline static engine::Event<> OnDraggingStatic;
    inline static PriorityEvent OnEndDragStatic;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void WatchFinger(int finger);
    void BeginPull();
    void BeginDrag();
    void FollowFinger();
    void EndGesture();
    void OnClick();

    /// What swells on a click; by default the view itself.
    engine::Ref<engine::Object> _pulseTarget;
    bool _inputEnabled = true;
    bool _draggingDisabled = false;
    bool _isDragOffsetDisabled = false;

    engine::Ref<engine::SortingGroup> _sortingGroup;
    TouchInputProvider _inputProvider;
    Gesture _gesture = Gesture::None;
    engine::Vec2 _pressStartPosition;
    engine::Vec2 _dragOffset;
    engine::Vec2 _currentVelocity;
    engine::Tween _pulseTween;
};

}  // namespace mimsy
