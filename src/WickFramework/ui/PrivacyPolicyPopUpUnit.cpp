/*
 * Shows the privacy popup, with a confirm button and a text whose links lead out of the game.
 * HandleLinkClick maps a link id to an action, and AskAParent puts the parental gate on top of
 * this popup and runs the action only after a right answer.
 */
#include "WickFramework/ui/PrivacyPolicyPopUpUnit.h"

#include "WickFramework/ui/ButtonControl.h"
#include "WickFramework/ui/ClickableTextLinkHandler.h"
#include "WickFramework/ui/PopupControl.h"
#include "engine/core/Log.h"
#include "engine/platform/Url.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"

namespace wick {

using namespace engine;

namespace {
constexpr std::string_view kMailSubject = "Regarding Brightwick";
}

ENGINE_REGISTER(PrivacyPolicyPopUpUnit);

void PrivacyPolicyPopUpUnit::Describe(Schema<PrivacyPolicyPopUpUnit>& schema) {
    schema.Extends<CoveringPopupUnit>()
        .Field("ConfirmButton", &PrivacyPolicyPopUpUnit::_confirmButton)
        .Field("ClickableTextLinkHandler", &PrivacyPolicyPopUpUnit::_linkHandler)
        .Required("AdPartnersPolicyUrl", &PrivacyPolicyPopUpUnit::_adPartnersPolicyUrl)
        .Required("PrivacyPolicyUrl", &PrivacyPolicyPopUpUnit::_privacyPolicyUrl)
        .Required("ContactMail", &PrivacyPolicyPopUpUnit::_contactMail);
}

PopupUnitView& PrivacyPolicyPopUpUnit::Initialize(const Entity& owner, Callback onConfirmButtonCallback) {
    // Must precede Open, which keeps the colour and sets the alpha to 0. The other way round, the
    // background would start opaque instead of fading in.
    _backgroundImage->SetTint(Color::White());
    Open();
    // Confirming only runs the caller's action; the popup stays open until that action or
    // something else closes it.
    if (_confirmButton) _confirmButton->SetClickAction(owner, std::move(onConfirmButtonCallback));
    if (_linkHandler) _linkHandler->OnLinkClicked.Subscribe(*this, &PrivacyPolicyPopUpUnit::HandleLinkClick);
    return *this;
}

// The ids must match those in the text exactly, case included. A link with a new id needs a branch
// here, or a tap on it is only logged.
void PrivacyPolicyPopUpUnit::HandleLinkClick(const std::string& linkID) {
    Log::Info("Received link click: {}", linkID);
    if (linkID == "google") {
        ShowParentalControlBeforeRedirect(_adPartnersPolicyUrl);
    } else if (linkID == "privacy") {
        ShowParentalControlBeforeRedirect(_privacyPolicyUrl);
    } else if (linkID == "email") {
        // Can use `this` later because the gate's callback is owned by this popup and dropped with
        // it.
        AskAParent([this] { OpenEmailClient(_contactMail, kMailSubject, ""); });
    } else {
        Log::Warning("Unhandled linkID: {}", linkID);
    }
}

void PrivacyPolicyPopUpUnit::ShowParentalControlBeforeRedirect(const std::string& url) {
    // Captures a copy of the address, as the action runs long after this call has returned.
    AskAParent([url] { Use<UrlOpener>().Open(url); });
}

// The gate does not close itself, so the callback closes it first. It is the top of the stack
// then, so this popup stays open beneath while the action runs.
void PrivacyPolicyPopUpUnit::AskAParent(Callback action) {
    PopupControl::Instance()->ShowParentalControl(*this, [action = std::move(action)] {
        PopupControl::Instance()->ClosePopup();
        action();
    });
}

// Encoding keeps the subject and the body from breaking the query: a space becomes %20 and an `&`
// becomes %26. The recipient goes in unchanged, so content must supply it in a form that fits a
// mailto address.
void PrivacyPolicyPopUpUnit::OpenEmailClient(std::string_view to, std::string_view subject, std::string_view body) {
    Use<UrlOpener>().Open(Format("mailto:{}?subject={}&body={}", to, PercentEncode(subject), PercentEncode(body)));
}

}  // namespace wick
