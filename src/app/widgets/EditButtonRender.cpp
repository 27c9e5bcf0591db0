/*
 * Shows an on/off state through three parts at once: a toggle, a skeleton animation and the tint
 * of a base image. SetActive stores the state and ShowState brings the parts in line with it, once
 * OnCreate has recorded the colour that stands for off.
 */
#include "app/widgets/EditButtonRender.h"

#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(EditButtonRender);

void EditButtonRender::Describe(Schema<EditButtonRender>& schema) {
    schema.Field("toggle", &EditButtonRender::_toggle)
        .Required("iconSkeleton", &EditButtonRender::_iconSkeleton)
        .Required("baseColor", &EditButtonRender::_baseColor)
        .Field("iconDuration", &EditButtonRender::_iconDuration)
        .Field("activeBaseColor", &EditButtonRender::_activeBaseColor)
        .Required("onAnimation", &EditButtonRender::_onAnimation)
        .Required("offAnimation", &EditButtonRender::_offAnimation)
        .Field("_active", &EditButtonRender::_active);
    schema.Operation("TestAction", &EditButtonRender::TestAction);
}

void EditButtonRender::OnValidate() {
    if (!_toggle) _toggle = GetComponentInDescendants<Toggle>();
    if (!_toggle) throw ContentError("an EditButtonRender needs a Toggle on or below its object");
}

void EditButtonRender::OnCreate() {
    _toggle->SetInteractable(false);
    // Read before ShowState starts to tint the image, or the colour to return to would be lost.
    _defaultBaseColor = _baseColor->Tint();
    ShowState();
}

void EditButtonRender::SetActive(bool active) {
    // The new state is stored in any case. Before OnCreate there is no default colour yet, so
    // nothing is shown, and OnCreate then shows whatever was stored last.
    if (std::exchange(_active, active) != active && _defaultBaseColor) ShowState();
}

void EditButtonRender::ShowState() {
    _toggle->SetOn(_active);
    _iconSkeleton->Play(0, _active ? _onAnimation : _offAnimation);
    tween::Tint(*this, *_baseColor, _active ? _activeBaseColor : *_defaultBaseColor, _iconDuration);
}

}  // namespace mimsy
