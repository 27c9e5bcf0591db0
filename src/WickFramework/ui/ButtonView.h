#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace wick {

/// The look of a canvas button; a ButtonControl gives it behaviour. Any callback may be empty.
class ButtonView : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<ButtonView>& schema);

    /// The object that the animations scale.
    engine::Object& RectTransform() const { return *_rectTransform; }
    engine::Button& Button() const { return *_button; }

    /// A squeeze does not stop an earlier one: each calls back.
    virtual void PlayClickAnimation(Callback onComplete);
    virtual void PlayShowAnimation(Callback onComplete);
    /// Ends by deactivating the button.
    virtual void PlayHideAnimation(Callback onComplete);
    virtual void PlayClickSound() {}

    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    void SetScale(engine::Vec3 scale) { RectTransform().SetLocalScale(scale); }
    /// Whether clips cut the images and texts of the button.
    void SetMaskable(bool isMaskable);

protected:
    /// Takes the button and the object to scale from its own object, unless content names others.
    void OnCreate() override;

private:
    engine::Ref<engine::Object> _rectTransform;
    engine::Ref<engine::Button> _button;
    float _clickScaleFactor = 0.9f;
    float _clickDuration = 0.1f;
    float _showHideDuration = 0.5f;
    engine::Vec3 _originalScale{1, 1, 1};
};

}  // namespace wick
