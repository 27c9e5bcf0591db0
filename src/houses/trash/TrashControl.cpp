/*
 * Answers a prop that is held over the can or dropped on it, with a tint, a change of scale, a
 * sound and bound events. Entering swells and tints the target, leaving undoes both, and a drop
 * runs the leaving step before it deletes the prop. The resting colour and scale are read once at
 * creation, and later changes are worked out from them.
 */
#include "houses/trash/TrashControl.h"

#include "app/audio/AudioManager.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kScaleSeconds = 0.2f;

void RaiseAll(const std::vector<BoundEvent<>>& events) {
    for (const BoundEvent<>& event : events) event.Raise();
}

}  // namespace

ENGINE_REGISTER(TrashControl);

void TrashControl::Describe(Schema<TrashControl>& schema) {
    schema.Extends<Component>()
        .Field("scaleTarget", &TrashControl::_scaleTarget)
        .Field("spriteRenderer", &TrashControl::_spriteRenderer)
        .Field("highlightColor", &TrashControl::_highlightColor)
        .Field("scaleFactor", &TrashControl::_scaleFactor)
        .Field("onDropSelfEvents", &TrashControl::_onDropSelfEvents)
        .Field("onItemEnter", &TrashControl::_onItemEnter)
        .Field("onItemExit", &TrashControl::_onItemExit)
        .Field("_deleteSFX", &TrashControl::_deleteSFX)
        .Field("Enabled", &TrashControl::Enabled)
        .Operation("SetEnabled", +[](TrashControl& trash, bool enabled) { trash.Enabled = enabled; });
}

void TrashControl::OnCreate() {
    if (_spriteRenderer) _originalColor = _spriteRenderer->Tint();
    _originalScale = GetObject().LocalScale();
}

void TrashControl::OnHoverEnter(ItemView& /*item*/) {
    if (!Enabled) return;
    // With a factor of 0.1 the target grows to 1.1 times the resting scale. That scale is fixed,
    // so repeated calls do not add up.
    if (_scaleTarget) ScaleTo(*_scaleTarget, _originalScale * (1 + _scaleFactor));
    if (_spriteRenderer) _spriteRenderer->SetTint(_highlightColor);
    RaiseAll(_onItemEnter);
}

void TrashControl::OnHoverExit(ItemView& /*item*/, bool ignoreAnimation) {
    if (!Enabled) return;
    if (_scaleTarget && !ignoreAnimation) ScaleTo(*_scaleTarget, _originalScale);
    if (_spriteRenderer) _spriteRenderer->SetTint(_originalColor);
    RaiseAll(_onItemExit);
}

bool TrashControl::OnItemDropped(ItemView& item) {
    if (!Enabled) return false;
    OnHoverExit(item, true);
    // The exit above was told not to animate, so the target snaps back here and the tween is left
    // for the bounce, which runs from 0.9 of the resting scale up to all of it.
    if (_scaleTarget) _scaleTarget->SetLocalScale(_originalScale);
    GetObject().SetLocalScale(_originalScale * (1 - _scaleFactor));
    ScaleTo(GetObject(), _originalScale);

    // The records go first, while the view that leads to them still exists.
    RemoveWithContents(item);
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_deleteSFX);
    item.GetObject().Destroy();
    RaiseAll(_onDropSelfEvents);
    return true;
}

// One tween serves both the target and the can itself, so starting a new scaling stops the last
// one where it stands.
void TrashControl::ScaleTo(Object& target, Vec3 scale) {
    _scaling.Kill();
    _scaling = tween::Scale(*this, target, scale, kScaleSeconds).Ease(Ease::OutBack);
}

}  // namespace mimsy
