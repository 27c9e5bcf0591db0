/*
 * Asks for the product of two small numbers and checks the typed digits after each tap, with no
 * button to confirm. OnNumberClicked adds a digit through SetInput, then succeeds on a full match,
 * waits while the digits are the start of the answer, and otherwise clears them and shakes the
 * buttons. Success only raises the event, so the subscriber decides what follows.
 */
#include "WickFramework/ui/ParentalControlPopUpUnit.h"

#include "WickFramework/ui/ButtonControl.h"
#include "WickFramework/ui/PopupControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace wick {

using namespace engine;

namespace {

// Factors run from 1 to 5, which keeps the answer between 1 and 25, at most two digits.
constexpr int kLargestFactor = 5;
constexpr float kShakeStrength = 10;
constexpr float kShakeSeconds = 0.25f;

}  // namespace

ENGINE_REGISTER(ParentalControlPopUpUnit);

void ParentalControlPopUpUnit::Describe(Schema<ParentalControlPopUpUnit>& schema) {
    schema.Extends<CoveringPopupUnit>()
        .Field("OperationText", &ParentalControlPopUpUnit::_operationText)
        .Field("ResultText", &ParentalControlPopUpUnit::_resultText)
        .Field("CloseButton", &ParentalControlPopUpUnit::_closeButton)
        .Required("NumberButtons", &ParentalControlPopUpUnit::_numberButtons)
        .Field("OverlayVisibleAlpha", &ParentalControlPopUpUnit::_overlayVisibleAlpha);
}

PopupUnitView& ParentalControlPopUpUnit::Initialize(const Entity& owner, Callback onSuccessCaptchaCallback) {
    // Starts the show and clears the background before the question is set up.
    Open();
    _onSuccessCaptchaCallback.Subscribe(owner, std::move(onSuccessCaptchaCallback));
    InitializeCaptcha();
    if (_closeButton) _closeButton->SetClickAction(*this, [] { PopupControl::Instance()->ClosePopup(); });
    return *this;
}

void ParentalControlPopUpUnit::InitializeCaptcha() {
    const int a = Random::Range(1, kLargestFactor + 1);
    const int b = Random::Range(1, kLargestFactor + 1);
    _expectedResult = a * b;
    if (_operationText) _operationText->SetText(Format("{} × {}?", a, b));
    SetInput("");

    // The place in the list is the digit, so content must list the buttons in order from 0. Each
    // action captures its digit by value, because the counter moves on.
    for (int digit = 0; const Ref<ButtonControl>& button : _numberButtons) {
        button->SetText(std::to_string(digit));
        button->SetClickAction(*this, [this, digit] { OnNumberClicked(digit); });
        ++digit;
    }
}

// For 3 × 4 the answer is "12": a tap on 1 waits, and a 2 after it succeeds, while a 3 as the
// first digit resets at once. Equality is tested first, since a full answer also counts as a start
// of itself.
void ParentalControlPopUpUnit::OnNumberClicked(int clickedValue) {
    SetInput(_playerInputStr + std::to_string(clickedValue));
    const std::string answer = std::to_string(_expectedResult);
    if (answer == _playerInputStr) {
        Succeed();
    } else if (!answer.starts_with(_playerInputStr)) {
        ResetCaptcha(true);
    }
}

void ParentalControlPopUpUnit::Succeed() { _onSuccessCaptchaCallback.Raise(); }

void ParentalControlPopUpUnit::ResetCaptcha(bool playFeedback) {
    SetInput("");
    // The flag governs only the shake; the input is cleared either way.
    if (!playFeedback) return;

    // A shake that began in the middle of another would leave its button out of line.
    for (const Tween& shake : std::exchange(_shakes, {})) shake.Complete();
    for (const Ref<ButtonControl>& button : _numberButtons) {
        // Kept so that the next reset can complete this shake before it starts another.
        _shakes.push_back(tween::ShakePosition(*this, button->GetObject(), kShakeStrength, kShakeSeconds));
    }
}

// All changes to the input go through here, which keeps the label in step with the string that is
// compared.
void ParentalControlPopUpUnit::SetInput(std::string digits) {
    _playerInputStr = std::move(digits);
    if (_resultText) _resultText->SetText(_playerInputStr);
}

}  // namespace wick
