#pragma once

#include "app/cast/Characters.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"

namespace engine {
class CanvasSkeleton;
class ScrollView;
}  // namespace engine

namespace mimsy {

/// A character waiting in the panel. A sideways drag scrolls the strip, and one up or down pulls the character out.
class InventoryCharacterView : public engine::Widget, public engine::DragHandler {
public:
    using DragStart = std::function<void(InventoryCharacterView& icon, int finger)>;

    static void Describe(engine::Schema<InventoryCharacterView>& schema);

    void Initialize(Characters character, engine::Ref<engine::ScrollView> scrollView, DragStart onDragStart);
    Characters CharacterType() const { return _characterType; }
    void SetRaycastTarget(bool takesTouches);

    /// It grows to its size, greets, and then idles.
    void PlayShowAnimation(float duration) { _showing.Restart(*this, Show(duration)); }
    void StopShowAnimation() { _showing.Stop(); }
    void Shrink(float duration);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void OnValidate() override;

private:
    enum class Heading { Undecided, Vertical, Horizontal };

    engine::Routine Show(float duration);
    engine::Tween ScaleTo(float scale, float duration);

    engine::Ref<engine::CanvasSkeleton> _skeletonGraphic;
    std::string _showAnimation;
    std::string _idleAnimation;
    /// In screen points.
    float _threshold = 150;

    Characters _characterType = Characters::NONE;
    engine::Ref<engine::ScrollView> _parentScrollRect;
    DragStart _onCharacterDragStarted;
    engine::Vec2 _startDragPosition;
    Heading _heading = Heading::Undecided;
    engine::RoutineSlot _showing;
    engine::Tween _scaling;
};

}  // namespace mimsy
