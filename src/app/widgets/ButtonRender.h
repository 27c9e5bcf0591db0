#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace mimsy {

/// The game's canvas button. A click plays a sound, squeezes it and lets it bounce back, and only then runs what is
/// bound to `onClickEvent` and the assigned callback. Each click gets its own calls, however fast they come.
class ButtonRender : public engine::Component {
public:
    static void Describe(engine::Schema<ButtonRender>& schema);

    /// Replaces the one callback, which is dropped with its owner.
    ButtonRender& AssignMethodToButton(const engine::Entity& owner, std::function<void()> callback);
    ButtonRender& RemoveMethodFromButton();

    // Each does nothing on a button that lacks the part.
    ButtonRender& ChangeSprite(engine::Ref<engine::Sprite> sprite);
    ButtonRender& ChangeText(const std::string& text);
    ButtonRender& ChangeColor(engine::Color color);

    /// Activates the object and lets it be clicked. Animated, it grows from nothing after `delay`.
    ButtonRender& Show(bool animate, float delay = 0);
    /// It takes no clicks from now on, and its object is deactivated once it has shrunk.
    ButtonRender& Hide(bool animate);
    void Enable(bool enabled);

    engine::Ref<engine::Image> Artwork() const { return _artwork; }
    engine::Ref<engine::Text> LabelText() const { return _text; }
    engine::Ref<engine::Button> Button() const { return _button; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void Click();
    void BounceBack();
    /// Finishes the running animation, with whatever was to follow it.
    void CompleteAnimation();
    engine::Tween ScaleTo(engine::Vec3 scale, float seconds);
    /// Taken at its first use, since a button that is authored hidden can be shown before it is created.
    engine::Vec3 RestScale();

    engine::Ref<engine::Text> _text;
    std::vector<engine::Ref<engine::Image>> _colorImages;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Object> _rectTransform;
    engine::Ref<engine::Image> _artwork;
    bool _isMaskable = true;
    engine::Ref<engine::AudioClip> _onClickClip;
    float _hideDuration = 0.5f;
    float _clickScaleFactor = 0.9f;
    float _clickDuration = 0.1f;
    engine::BoundEvent<> _onClickEvent;

    engine::Event<> _onClickCallback;
    std::optional<engine::Vec3> _originalScale;
    engine::Tween _animationTween;
};

}  // namespace mimsy
