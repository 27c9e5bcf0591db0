#pragma once

#include "WickFramework/ui/CoveringPopupUnit.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace wick {

class ButtonControl;

/// The parental gate: a small multiplication, answered on digit buttons. It does not close itself on a right answer.
class ParentalControlPopUpUnit : public CoveringPopupUnit {
public:
    static void Describe(engine::Schema<ParentalControlPopUpUnit>& schema);

    using CoveringPopupUnit::Initialize;
    PopupUnitView& Initialize(const Entity& owner, Callback onSuccessCaptchaCallback) override;
    /// Draws a new question.
    void InitializeCaptcha();

    virtual void OnNumberClicked(int clickedValue);
    virtual void Succeed();
    /// Clears what was typed, and keeps the question.
    virtual void ResetCaptcha(bool playFeedback);
    /// For subclasses that have sounds.
    virtual void PlayAudio(engine::Ref<engine::AudioClip> /*audio*/) {}

private:
    float ShownAlpha() const override { return _overlayVisibleAlpha; }
    void SetInput(std::string digits);

    engine::Ref<engine::Text> _operationText;
    engine::Ref<engine::Text> _resultText;
    engine::Ref<ButtonControl> _closeButton;
    /// Each types its index.
    std::vector<engine::Ref<ButtonControl>> _numberButtons;
    float _overlayVisibleAlpha = 0.66f;

    engine::Event<> _onSuccessCaptchaCallback;
    int _expectedResult = 0;
    std::string _playerInputStr;
    std::vector<engine::Tween> _shakes;
};

}  // namespace wick
