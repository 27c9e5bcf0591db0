#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace mimsy {

/// A base for a drawer button that wants an icon and a selection mark, but not ButtonRender's bounce.
class InventoryViewBase : public engine::Component {
public:
    static void Describe(engine::Schema<InventoryViewBase>& schema);

    virtual void ToggleSelected(bool /*on*/) {}
    void AddOnPressAction(const Entity& owner, std::function<void()> action);
    void SetIcon(engine::Ref<engine::Sprite> sprite);
    void SetIconVisibility(bool visible);
    void DisableBackground();

private:
    engine::Ref<engine::Image> _toggleImage;
    engine::Ref<engine::Image> _viewIcon;
    engine::Ref<engine::Button> _button;
};

}  // namespace mimsy
