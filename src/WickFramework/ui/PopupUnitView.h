#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wick {

/// The root of one popup on the stack of the PopupControl. Any callback may be empty.
class PopupUnitView : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<PopupUnitView>& schema);

    virtual void CloseAnimation(Callback onCompleteCallback);
    /// Notes the scale that content gave the popup, and shows it.
    virtual PopupUnitView& Initialize();
    virtual void ShowAnimation(Callback onCompleteCallback);
    /// Starts the show over, after this many seconds.
    PopupUnitView& SetShowDelay(float delay);

    /// For a popup that has left the stack: its buttons do nothing more, even those in the middle of a click. Otherwise
    /// a double tap on one would close the popup beneath too.
    void IgnoreButtons();

private:
    engine::Ref<engine::Object> _popupRoot;
    float _animationDuration = 0.5f;
    float _showDelay = 0;
    engine::Vec3 _initialScale{1, 1, 1};
    engine::Tween _popupTween;
};

/// A popup that calls back when the player has done what it asks: the parental gate and the privacy popup.
class AskingPopupUnit : public PopupUnitView {
public:
    using PopupUnitView::Initialize;
    /// The callback is dropped with its owner.
    virtual PopupUnitView& Initialize(const Entity& owner, Callback onAnswered) = 0;
};

}  // namespace wick
