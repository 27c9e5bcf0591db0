/*
 * Animates a button by scaling one object and passes visibility, taps and masking on to the engine
 * button. OnCreate notes the object's scale, and the click and show animations finish at that
 * scale, so it must run before them. Hiding shrinks to zero and then deactivates the button.
 */
#include "WickFramework/ui/ButtonView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(ButtonView);

void ButtonView::Describe(Schema<ButtonView>& schema) {
    schema.Field("_rectTransform", &ButtonView::_rectTransform, kOrOwn)
        .Required("_button", &ButtonView::_button, kOrOwn)
        .Field("_clickScaleFactor", &ButtonView::_clickScaleFactor)
        .Field("_clickDuration", &ButtonView::_clickDuration)
        .Field("_showHideDuration", &ButtonView::_showHideDuration);
}

// With the default factor of 0.9, a content scale of 2 is squeezed to 1.8 and returns to 2.
void ButtonView::OnCreate() { _originalScale = RectTransform().LocalScale(); }

// Both steps take `_clickDuration`, so the default 0.1 calls back after 0.2 seconds. The targets
// derive from the noted scale, not the current one, so overlapping squeezes do not shrink the
// button further and further.
void ButtonView::PlayClickAnimation(Callback onComplete) {
    PlayClickSound();
    tween::Sequence(*this)
        .Then(tween::Scale(*this, RectTransform(), _originalScale * _clickScaleFactor, _clickDuration))
        .Then(tween::Scale(*this, RectTransform(), _originalScale, _clickDuration).Ease(Ease::OutBounce))
        .OnComplete(std::move(onComplete));
}

// Only scales: after a hide, the button must also be made active again with SetVisible.
void ButtonView::PlayShowAnimation(Callback onComplete) {
    SetScale(Vec3(0));
    tween::Scale(*this, RectTransform(), _originalScale, _showHideDuration)
        .Ease(Ease::OutBounce)
        .OnComplete(std::move(onComplete));
}

void ButtonView::PlayHideAnimation(Callback onComplete) {
    tween::Scale(*this, RectTransform(), 0.0f, _showHideDuration).Ease(Ease::OutBounce).OnComplete([this, onComplete] {
        // Comes before the callback, so a callback that shows the button again has the last word.
        SetVisible(false);
        if (onComplete) onComplete();
    });
}

void ButtonView::SetVisible(bool visible) { _button->GetObject().SetActive(visible); }

void ButtonView::SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

void ButtonView::SetMaskable(bool isMaskable) {
    // Inactive graphics are included, or parts that are hidden now would keep the old setting when
    // they appear.
    for (const Ref<Graphic>& graphic : _button->GetComponentsInDescendants<Graphic>(Inactive::Include)) {
        graphic->SetMaskable(isMaskable);
    }
}

}  // namespace wick
