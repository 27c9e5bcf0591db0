/*
 * Keeps the stack of open popups and the overlay behind them. Push creates a popup, puts it on the
 * stack, fades the overlay in and only then fills the popup. ClosePopup takes the top one off and
 * fades the overlay out once the stack is empty; CloseAll destroys the whole stack without
 * shrinking it. Initialize must run before the first popup, since it finds the overlay's image.
 */
#include "WickFramework/ui/PopupView.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(PopupView);

void PopupView::Describe(Schema<PopupView>& schema) {
    schema.Required("GenericPopupUnitPrefab", &PopupView::_genericPopupUnitPrefab)
        .Field("PrivacyPolicyPrefab", &PopupView::_privacyPolicyPrefab)
        .Field("ParentalControlPrefab", &PopupView::_parentalControlPrefab)
        .Required("PopupParent", &PopupView::_popupParent)
        .Field("BackgroundButton", &PopupView::_backgroundButton)
        .Field("OverlayFadeDuration", &PopupView::_overlayFadeDuration)
        .Field("OverlayVisibleAlpha", &PopupView::_overlayVisibleAlpha);
}

void PopupView::Initialize(const Entity& owner, Callback onClickBG) {
    _popupStack.clear();
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    canvas->SetCamera(Camera::Main());
    canvas->SetLayer(SortingLayer::PopUps);
    // Without a background button there is no overlay: `_backgroundImage` stays unset and
    // ActivateOverlay does nothing.
    if (!_backgroundButton) return;
    _backgroundButton->onClick.Subscribe(owner, std::move(onClickBG));
    _backgroundImage = _backgroundButton->GetComponent<Image>();
    _backgroundImage->SetTint(Color::Clear());
    // Starts clear and inactive, so the overlay takes no taps until the first popup.
    _backgroundButton->GetObject().SetActive(false);
}

// Serves both kinds of popup: the generic one takes a PopupDataModel as content, the asking ones a
// callback. Each kind has an Initialize that accepts the owner and that content.
template <class Unit, class Content>
Ref<Unit> PopupView::Push(const Ref<Unit>& prefab, const Entity& owner, const Content& content) {
    const Ref<Unit> unit = Instantiate(prefab, _popupParent);
    // On the stack first, so that a popup whose set-up throws can still be closed.
    _popupStack.push_back(unit);
    ActivateOverlay(true);
    unit->Initialize(owner, content);
    return unit;
}

Ref<GenericPopupUnit> PopupView::ShowPopup(const Entity& owner, const PopupDataModel& data) {
    return Push(_genericPopupUnitPrefab, owner, data);
}

Ref<PopupUnitView> PopupView::ShowPrivacyPolicy(const Entity& owner, Callback onConfirmButtonCallback) {
    // Needs PrivacyPolicyPrefab, which the schema leaves optional.
    return Push(_privacyPolicyPrefab, owner, onConfirmButtonCallback);
}

Ref<PopupUnitView> PopupView::ShowParentalControl(const Entity& owner, Callback onSuccessActionCallback) {
    return Push(_parentalControlPrefab, owner, onSuccessActionCallback);
}

void PopupView::ClosePopup() {
    if (_popupStack.empty()) return Log::Warning("Trying to close a popup that is not the top of the stack.");
    const Ref<PopupUnitView> top = _popupStack.back();
    // Off the stack before the shrink starts, so another close in the meantime goes to the popup
    // beneath. That is why the buttons of this one are disarmed next.
    _popupStack.pop_back();
    if (top) {
        top->IgnoreButtons();
        top->CloseAnimation([object = Ref(&top->GetObject())] { Destroy(object); });
    }
    // With A and B open, closing B leaves the overlay up for A; closing A then fades it out.
    if (_popupStack.empty()) {
        ActivateOverlay(false);
    } else if (_popupStack.back()) {
        // Push leaves the popup beneath active, so this changes something only where other code
        // has hidden it.
        _popupStack.back()->GetObject().SetActive(true);
    }
}

void PopupView::CloseAll() {
    if (_popupStack.empty()) return;
    // Empties the stack before it destroys anything, so code that runs during the destruction
    // finds no popups on it. A popup that is still shrinking has already left the stack and is not
    // touched here.
    for (const Ref<PopupUnitView>& unit : std::exchange(_popupStack, {})) {
        if (unit) unit->GetObject().Destroy();
    }
    ActivateOverlay(false);
}

void PopupView::ActivateOverlay(bool active) {
    if (!_backgroundImage) return;
    // A fade out that ran on would deactivate the button at its end, even if a new popup had
    // opened meanwhile.
    _overlayTween.Kill();
    // Active in both directions, because a fade out can only be seen while the object is active;
    // the completion below sets the final state.
    _backgroundButton->GetObject().SetActive(true);
    _overlayTween = tween::Fade(*this, *_backgroundImage, active ? _overlayVisibleAlpha : 0, _overlayFadeDuration)
                        .Ease(Ease::InOutSine)
                        .OnComplete([this, active] { _backgroundButton->GetObject().SetActive(active); });
}

}  // namespace wick
