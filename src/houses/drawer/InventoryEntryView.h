#pragma once

#include "app/widgets/ButtonRender.h"
#include "engine/ui/Pointer.h"

namespace engine {
class ScrollView;
}

namespace mimsy {

/// A tile of the drawer. It tells a tap from a scroll of the list, and both from a pull to the left. A drag is decided
/// once, by the axis that first clearly leads, and belongs to the finger that began it.
class InventoryEntryView : public ButtonRender, public engine::PointerDownHandler, public engine::DragHandler {
public:
    using OnPull = std::function<void(const engine::PointerEvent&)>;

    static void Describe(engine::Schema<InventoryEntryView>& schema);

    /// The callbacks belong to the tile.
    void Initialize(engine::Ref<engine::Sprite> image, engine::Color outlineColor, engine::Color bgColor, bool isNew,
                    std::function<void()> onClick, OnPull onBeginDrag);
    /// Shows or hides the mark of a new entry.
    void DotFX(bool show) { _dotGameObject->SetActive(show); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Drag {
        engine::PointerEvent latest;
        std::optional<bool> isVertical;
        bool isScrolling = false;
        bool hasPulled = false;
    };

    bool IsOurs(const engine::PointerEvent& event) const { return _drag && _drag->latest.touchId == event.touchId; }
    std::optional<bool> DecideWhetherVertical(engine::Vec2 distance) const;
    void Scroll(const engine::PointerEvent& event);
    void PullOut(const engine::PointerEvent& event);
    void FinishDrag();

    engine::Ref<engine::Image> _outlineImage;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Object> _dotGameObject;
    /// Distances are in screen points.
    float _horizontalStealThreshold = 100;
    float _horizontalDominanceFactor = 1.2f;
    float _minMovementToDecide = 5;

    engine::Ref<engine::ScrollView> _parentScrollRect;
    OnPull _onBeginDragLocal;
    std::optional<Drag> _drag;
};

}  // namespace mimsy
