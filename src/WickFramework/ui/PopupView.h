#pragma once

#include "WickFramework/ui/GenericPopupUnit.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace wick {

/// The canvas of the popup stack: popups one above the other, over a dimming overlay. Use it through PopupControl.
class PopupView : public engine::Component {
public:
    using Callback = PopupUnitView::Callback;

    static void Describe(engine::Schema<PopupView>& schema);

    virtual void Initialize(const Entity& owner, Callback onClickBG);
    virtual engine::Ref<GenericPopupUnit> ShowPopup(const Entity& owner, const PopupDataModel& data);
    virtual engine::Ref<PopupUnitView> ShowPrivacyPolicy(const Entity& owner, Callback onConfirmButtonCallback);
    engine::Ref<PopupUnitView> ShowParentalControl(const Entity& owner, Callback onSuccessActionCallback);
    /// The top popup leaves the stack at once, and is destroyed when it has shrunk.
    virtual void ClosePopup();
    /// Without animation.
    virtual void CloseAll();
    /// The overlay takes taps from the start of its fade in to the end of its fade out.
    void ActivateOverlay(bool active);

private:
    template <class Unit, class Content>
    engine::Ref<Unit> Push(const engine::Ref<Unit>& prefab, const Entity& owner, const Content& content);

    engine::Ref<GenericPopupUnit> _genericPopupUnitPrefab;
    engine::Ref<AskingPopupUnit> _privacyPolicyPrefab;
    engine::Ref<AskingPopupUnit> _parentalControlPrefab;
    engine::Ref<engine::Object> _popupParent;
    engine::Ref<engine::Button> _backgroundButton;
    float _overlayFadeDuration = 0.25f;
    float _overlayVisibleAlpha = 0.66f;

    engine::Ref<engine::Image> _backgroundImage;
    engine::Tween _overlayTween;
    /// The top is last.
    std::vector<engine::Ref<PopupUnitView>> _popupStack;
};

}  // namespace wick
