/*
 * Scales a popup in and out and can disarm its buttons. Initialize notes the full scale and starts
 * the show, which grows to that scale; closing shrinks to zero.
 */
#include "WickFramework/ui/PopupUnitView.h"

#include "WickFramework/ui/ButtonControl.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(PopupUnitView);

void PopupUnitView::Describe(Schema<PopupUnitView>& schema) {
    schema.Required("popupRoot", &PopupUnitView::_popupRoot)
        .Field("animationDuration", &PopupUnitView::_animationDuration)
        .Field("showDelay", &PopupUnitView::_showDelay);
}

PopupUnitView& PopupUnitView::Initialize() {
    // Must come before the show, which changes this very scale and needs the noted value as its
    // target.
    _initialScale = _popupRoot->LocalScale();
    ShowAnimation({});
    return *this;
}

void PopupUnitView::ShowAnimation(Callback onCompleteCallback) {
    // Stops a show that is still running, so that two tweens do not drive the same scale.
    // SetShowDelay relies on this.
    _popupTween.Kill();
    _popupTween = tween::PopIn(*this, *_popupRoot, _initialScale, _animationDuration)
                      .Delay(_showDelay)
                      .OnComplete(std::move(onCompleteCallback));
}

void PopupUnitView::CloseAnimation(Callback onCompleteCallback) {
    // Closing takes half the time of the show: 0.25 seconds for the default 0.5.
    tween::Scale(*this, *_popupRoot, 0.0f, _animationDuration / 2).OnComplete(std::move(onCompleteCallback));
}

PopupUnitView& PopupUnitView::SetShowDelay(float delay) {
    _showDelay = delay;
    // Goes through the virtual method, so a subclass restarts its own part too, such as the
    // background fade of CoveringPopupUnit.
    ShowAnimation({});
    return *this;
}

void PopupUnitView::IgnoreButtons() {
    // Turning the buttons off stops new taps; emptying the actions below covers a control whose
    // click has already begun.
    for (const auto& button : GetComponentsInDescendants<Button>(Inactive::Include)) button->SetInteractable(false);
    for (const auto& control : GetComponentsInDescendants<ButtonControl>(Inactive::Include)) {
        control->SetClickAction(*this, {});
    }
}

}  // namespace wick
