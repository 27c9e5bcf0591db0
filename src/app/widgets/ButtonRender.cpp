/*
 * Animates a canvas button and delivers its clicks at the end of their animation. Showing, hiding
 * and clicking share one tween handle and one remembered rest scale, and each completes the tween
 * in the handle before it starts on its own change. Scales are worked out from the rest scale, so
 * an interrupted animation does not shift the size the button returns to.
 */
#include "app/widgets/ButtonRender.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ButtonRender);

void ButtonRender::Describe(Schema<ButtonRender>& schema) {
    schema.Extends<Component>()
        .Field("text", &ButtonRender::_text)
        .Field("colorImages", &ButtonRender::_colorImages)
        .Field("button", &ButtonRender::_button, kOrOwn)
        .Field("rectTransform", &ButtonRender::_rectTransform, kOrOwn)
        .Field("artwork", &ButtonRender::_artwork)
        .Field("isMaskable", &ButtonRender::_isMaskable)
        .Field("onClickClip", &ButtonRender::_onClickClip)
        .Field("hideDuration", &ButtonRender::_hideDuration)
        .Field("clickScaleFactor", &ButtonRender::_clickScaleFactor)
        .Field("clickDuration", &ButtonRender::_clickDuration)
        .Field("onClickEvent", &ButtonRender::_onClickEvent);
    schema.Operation("Show", &ButtonRender::Show)
        .Operation("Hide", &ButtonRender::Hide)
        .Operation("Enable", &ButtonRender::Enable);
}

void ButtonRender::OnValidate() {
    for (const Ref<Graphic>& graphic : GetComponentsInDescendants<Graphic>(Inactive::Include)) {
        graphic->SetMaskable(_isMaskable);
    }
    _hideDuration = std::max(_hideDuration, 0.0f);
    _clickDuration = std::max(_clickDuration, 0.0f);
    // The lower bound keeps a click from shrinking the button to nothing or mirroring it. A factor
    // above 1 is allowed and makes it grow.
    _clickScaleFactor = Clamp(_clickScaleFactor, 0.01f, 10.0f);
}

void ButtonRender::OnCreate() {
    RestScale();
    if (_button) _button->onClick.Subscribe(*this, &ButtonRender::Click);
}

ButtonRender& ButtonRender::AssignMethodToButton(const Entity& owner, std::function<void()> callback) {
    // An empty callback is turned away before the clearing below, so the one already assigned
    // stays in place.
    if (!callback) {
        Log::Warning("[ButtonRender] AssignMethodToButton: null action provided.");
        return *this;
    }
    _onClickCallback.Clear();
    _onClickCallback.Subscribe(owner, std::move(callback));
    return *this;
}

ButtonRender& ButtonRender::RemoveMethodFromButton() {
    _onClickCallback.Clear();
    return *this;
}

ButtonRender& ButtonRender::ChangeSprite(Ref<Sprite> sprite) {
    if (_artwork) _artwork->SetSprite(sprite);
    return *this;
}

ButtonRender& ButtonRender::ChangeText(const std::string& text) {
    if (_text) _text->SetText(text);
    return *this;
}

ButtonRender& ButtonRender::ChangeColor(Color color) {
    for (const Ref<Image>& image : _colorImages) {
        if (image) image->SetTint(color);
    }
    return *this;
}

ButtonRender& ButtonRender::Show(bool animate, float delay) {
    // This comes before the activation, because a hide that is still running deactivates the
    // object as its last step and would undo it.
    CompleteAnimation();
    const Vec3 rest = RestScale();
    Enable(true);
    GetObject().SetActive(true);
    // The scale is set without animation too, since an animated hide leaves it at zero.
    _rectTransform->SetLocalScale(animate ? Vec3(0) : rest);
    if (animate) ScaleTo(rest, _hideDuration).Ease(Ease::OutBounce).Delay(delay);
    return *this;
}

ButtonRender& ButtonRender::Hide(bool animate) {
    Enable(false);
    CompleteAnimation();
    if (animate) {
        // Makes sure that the rest scale is known before the shrinking starts; read for the first
        // time afterwards, it would be taken from a shrunken button.
        RestScale();
        ScaleTo(Vec3(0), _hideDuration).Ease(Ease::OutBounce).OnComplete([this] { GetObject().SetActive(false); });
    } else {
        GetObject().SetActive(false);
    }
    return *this;
}

void ButtonRender::Enable(bool enabled) {
    if (_button) _button->SetInteractable(enabled);
}

void ButtonRender::Click() {
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(_onClickClip);
    CompleteAnimation();
    // With the default values and a rest scale of 1, the button goes to 0.9 in 0.1 s and back in
    // another 0.1 s, so the callbacks run about 0.2 s after the click.
    ScaleTo(RestScale() * _clickScaleFactor, _clickDuration).OnComplete([this] { BounceBack(); });
}

void ButtonRender::BounceBack() {
    ScaleTo(RestScale(), _clickDuration).Ease(Ease::OutBounce).OnComplete([this] {
        _onClickEvent.Raise();
        _onClickCallback.Raise();
    });
}

// The handle is emptied before the tween completes, because a follow-up such as the bounce stores
// a new tween in it, and emptying it afterwards would lose that one.
void ButtonRender::CompleteAnimation() { std::exchange(_animationTween, {}).Complete(); }

Tween ButtonRender::ScaleTo(Vec3 scale, float seconds) {
    return _animationTween = tween::Scale(*this, *_rectTransform, scale, seconds);
}

Vec3 ButtonRender::RestScale() {
    if (!_originalScale) _originalScale = _rectTransform->LocalScale();
    return *_originalScale;
}

}  // namespace mimsy
