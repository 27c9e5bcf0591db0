#pragma once

#include "WickFramework/ui/CoveringPopupUnit.h"

namespace wick {

class ButtonControl;
class ClickableTextLinkHandler;

/// The privacy statement. Its links "google", "privacy" and "email" lead out of the game, each through the parental
/// gate. Confirming does not close it: the caller does.
class PrivacyPolicyPopUpUnit : public CoveringPopupUnit {
public:
    static void Describe(engine::Schema<PrivacyPolicyPopUpUnit>& schema);

    using CoveringPopupUnit::Initialize;
    PopupUnitView& Initialize(const Entity& owner, Callback onConfirmButtonCallback) override;

    void HandleLinkClick(const std::string& linkID);
    void ShowParentalControlBeforeRedirect(const std::string& url);
    /// Without asking.
    static void OpenEmailClient(std::string_view to, std::string_view subject, std::string_view body);

private:
    float ShownAlpha() const override { return 1; }
    void AskAParent(Callback action);

    engine::Ref<ButtonControl> _confirmButton;
    engine::Ref<ClickableTextLinkHandler> _linkHandler;
    std::string _adPartnersPolicyUrl;
    std::string _privacyPolicyUrl;
    std::string _contactMail;
};

}  // namespace wick
