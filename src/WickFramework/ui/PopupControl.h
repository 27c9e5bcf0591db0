#pragma once

#include "WickFramework/ui/GenericPopupUnit.h"

namespace wick {

class PopupView;

/// The framework's stack of popups. It makes itself on first use, lasts the whole run, and drops every popup when a
/// scene has loaded. Callbacks are dropped with the `owner` that is named beside them.
class PopupControl : public engine::Component {
public:
    using Callback = PopupUnitView::Callback;
    using PopupButtonData = wick::PopupButtonData;
    using PopupButtonType = wick::PopupButtonType;

    static void Describe(engine::Schema<PopupControl>& schema);
    static engine::Ref<PopupControl> Instance();

    engine::Ref<GenericPopupUnit> ShowPopup(const Entity& owner, const PopupDataModel& data);
    /// Neither of these closes itself when it calls back.
    engine::Ref<PopupUnitView> ShowPrivacyPolicy(const Entity& owner, Callback onConfirmButtonCallback);
    engine::Ref<PopupUnitView> ShowParentalControl(const Entity& owner, Callback onSuccessActionCallback);
    /// Closes the top one.
    void ClosePopup();
    void OnClickBg() { ClosePopup(); }
    /// Drops all popups at once.
    void ResetInstances();

protected:
    void OnCreate() override;

private:
    inline static engine::Ref<PopupControl> _instance;

    engine::Ref<PopupView> _view;
};

}  // namespace wick
