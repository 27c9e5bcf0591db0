#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Element;
class Graphic;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace mimsy {

/// An on/off switch that follows a toggle. Content lays out the off state; on is its mirror image. The handle and its
/// parent, the background, each need an image.
class SwitchToggle : public engine::Component {
public:
    static void Describe(engine::Schema<SwitchToggle>& schema);

    void OnSwitch(bool on);

protected:
    void OnCreate() override;

private:
    struct Look {
        engine::Color background;
        engine::Color handle;
        engine::Color icon;
        engine::Color text;
    };

    /// Fades it out, calls `change`, and fades it in again in the new colour.
    void Swap(engine::Graphic& graphic, engine::Color color, std::function<void()> change);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _handleIcon;
    engine::Ref<engine::Element> _handleRectTransform;
    float _animDuration = 0.4f;
    engine::Color _handleActiveColor;
    engine::Color _backgroundActiveColor;
    engine::Color _iconActiveColor;
    engine::Color _textActiveColor;
    engine::Ref<engine::Sprite> _onIcon;
    engine::Ref<engine::Sprite> _nonOnIcon;
    engine::Ref<engine::Toggle> _toggle;

    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _handleImage;
    Look _offLook;
    engine::Vec2 _handlePosition;
    engine::Vec2 _textPosition;
};

}  // namespace mimsy
