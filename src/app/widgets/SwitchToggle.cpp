/*
 * Animates a switch between two looks whenever its toggle changes. OnCreate records the positions
 * and colours that content gave the off state; OnSwitch then moves, tints and swaps the parts
 * towards the recorded look or the active one. The tweens are owned by this component, so a new
 * switch can stop those of the last.
 */
#include "app/widgets/SwitchToggle.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SwitchToggle);

void SwitchToggle::Describe(Schema<SwitchToggle>& schema) {
    schema.Required("text", &SwitchToggle::_text)
        .Required("handleIcon", &SwitchToggle::_handleIcon)
        .Required("handleRectTransform", &SwitchToggle::_handleRectTransform)
        .Field("animDuration", &SwitchToggle::_animDuration)
        .Field("handleActiveColor", &SwitchToggle::_handleActiveColor)
        .Field("backgroundActiveColor", &SwitchToggle::_backgroundActiveColor)
        .Field("iconActiveColor", &SwitchToggle::_iconActiveColor)
        .Field("textActiveColor", &SwitchToggle::_textActiveColor)
        .Field("onIcon", &SwitchToggle::_onIcon)
        .Field("nonOnIcon", &SwitchToggle::_nonOnIcon)
        .Field("toggle", &SwitchToggle::_toggle, kOrOwn);
    schema.Operation("OnSwitch", &SwitchToggle::OnSwitch);
}

void SwitchToggle::OnCreate() {
    // All of the off state has to be read before the OnSwitch call below, whose tweens change
    // these same positions and colours.
    _handlePosition = _handleRectTransform->AnchoredPosition();
    _textPosition = _text->GetElement().AnchoredPosition();
    _handleImage = _handleRectTransform->GetComponent<Image>();
    _backgroundImage = _handleRectTransform->GetObject().Parent()->GetComponent<Image>();
    _offLook = {_backgroundImage->Tint(), _handleImage->Tint(), _handleIcon->Tint(), _text->Tint()};
    _toggle->onValueChanged.Subscribe(*this, &SwitchToggle::OnSwitch);
    // An off toggle needs nothing, since content is laid out that way.
    if (_toggle->IsOn()) OnSwitch(true);
}

void SwitchToggle::OnSwitch(bool on) {
    const Look look =
        on ? Look{_backgroundActiveColor, _handleActiveColor, _iconActiveColor, _textActiveColor} : _offLook;
    // Both coordinates are negated for on: a handle laid out at (30, 0) goes to (-30, 0).
    const float side = on ? -1.0f : 1.0f;

    // A quick second switch would otherwise compete with the first, whose fade-out could still put
    // in the old icon or text.
    tween::KillOwnedBy(*this);
    tween::MoveAnchored(*this, *_handleRectTransform, _handlePosition * side, _animDuration).Ease(Ease::OutExpo);
    Swap(*_handleIcon, look.icon, [this, on] { _handleIcon->SetSprite(on ? _onIcon : _nonOnIcon); });
    tween::MoveAnchored(*this, _text->GetElement(), _textPosition * side, _animDuration).Ease(Ease::OutSine);
    Swap(*_text, look.text, [this, on] { _text->SetText(on ? "Edit" : "Off"); });
    tween::Tint(*this, *_handleImage, look.handle, _animDuration).Ease(Ease::OutSine);
    tween::Tint(*this, *_backgroundImage, look.background, _animDuration / 2).Ease(Ease::OutSine);
}

// Each fade takes half the duration, so at 0.4 the change comes after 0.2 seconds, while the
// graphic is invisible. `graphic` is held by reference until then and must outlive the tween.
void SwitchToggle::Swap(Graphic& graphic, Color color, std::function<void()> change) {
    const float half = _animDuration / 2;
    tween::Tint(*this, graphic, Color::Clear(), half).Ease(Ease::OutSine).OnComplete([=, this, &graphic] {
        change();
        // Starts the fade-in from the new colour at zero alpha, so that only the alpha changes on
        // the way.
        graphic.SetTint(color.WithAlpha(0));
        tween::Tint(*this, graphic, color, half).Ease(Ease::OutSine);
    });
}

}  // namespace mimsy
