/*
 * Moves the option buttons out of the settings button and back into it, with a staggered slide and
 * pop. Initialize must run first: it notes where the options stand when open and where the
 * settings button is, and the later moves run between those two places. Opening and closing share
 * one list of running tweens, which is killed before a new set starts, so the fan can be reversed
 * halfway. The sound sprite and the language text are set separately and touch none of this.
 */
#include "app/settings/SettingsMainMenuView.h"

#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr float kLanguageFontSize = 36;
}

ENGINE_REGISTER(SettingsMainMenuView);

void SettingsMainMenuView::Describe(Schema<SettingsMainMenuView>& schema) {
    schema.Field("_settingsButton", &SettingsMainMenuView::_settingsButton)
        .Field("optionButtons", &SettingsMainMenuView::_optionButtons)
        .Required("_languageText", &SettingsMainMenuView::_languageText)
        .Required("_soundOffSprite", &SettingsMainMenuView::_soundOffSprite)
        .Required("_soundOnSprite", &SettingsMainMenuView::_soundOnSprite)
        .Required("_volumeButtonImage", &SettingsMainMenuView::_volumeButtonImage)
        .Field("moveDuration", &SettingsMainMenuView::_moveDuration)
        .Field("stagger", &SettingsMainMenuView::_stagger)
        .Field("moveEase", &SettingsMainMenuView::_moveEase)
        .Field("popStartScale", &SettingsMainMenuView::_popStartScale);
}

void SettingsMainMenuView::Initialize() {
    const Ref<Element> toggle = _settingsButton ? _settingsButton->GetComponent<Element>() : Ref<Element>();
    if (!toggle) {
        Log::Error(_settingsButton ? "[SettingsMenuView] Falta RectTransform del Toggle."
                                   : "[SettingsMenuView] Falta Toggle ButtonRender.");
        // On a first call this stops before any option is noted, so opening and closing then loop
        // over nothing.
        SetEnabled(false);
        return;
    }
    // Only the first time: from then on the options may be folded.
    if (_options.empty()) NoteOpenPositions();
    _settingsButtonPos = toggle->AnchoredPosition();
    CloseInstant();
}

void SettingsMainMenuView::NoteOpenPositions() {
    for (int index = 0; const Ref<ButtonRender>& button : _optionButtons) {
        const Ref<Element> element = button ? button->GetComponent<Element>() : Ref<Element>();
        // Empty entries and buttons without an Element are left out but still use up an index, so
        // the others keep their delays: with the second of three missing, the options carry 0 and
        // 2.
        if (element) _options.push_back({element, element->AnchoredPosition(), index});
        ++index;
    }
}

void SettingsMainMenuView::OpenSettings() {
    KillTweens();
    for (const Option& option : _options) {
        Object& button = option.element->GetObject();
        // With the default stagger of 0.04 s and move of 0.25 s, the option at index 2 starts
        // after 0.08 s and arrives at 0.33 s.
        const float delay = _stagger * static_cast<float>(option.index);
        // Full size first: a button takes the scale that it is created at for its own.
        button.SetLocalScale(1);
        button.SetActive(true);
        Fold(option);
        _runningTweens.push_back(tween::MoveAnchored(*this, *option.element, option.openPosition, _moveDuration)
                                     .Delay(delay)
                                     .Ease(_moveEase));
        _runningTweens.push_back(tween::Scale(*this, button, 1, _moveDuration).Delay(delay).Ease(Ease::OutBack));
    }
}

void SettingsMainMenuView::CloseSettings() {
    KillTweens();
    for (const Option& option : _options) {
        Object& button = option.element->GetObject();
        // Counts down from the end of the button list: of three buttons, index 2 starts at once
        // and index 0 after 0.08 s.
        const float delay = _stagger * static_cast<float>(std::ssize(_optionButtons) - 1 - option.index);
        _runningTweens.push_back(tween::MoveAnchored(*this, *option.element, _settingsButtonPos, _moveDuration)
                                     .Delay(delay)
                                     .Ease(Ease::InCubic));
        // The button is deactivated only once it has shrunk, so it stays visible on its way in.
        _runningTweens.push_back(tween::Scale(*this, button, _popStartScale, _moveDuration)
                                     .Delay(delay)
                                     .Ease(Ease::InBack)
                                     .OnComplete([&button] { button.SetActive(false); }));
    }
}

void SettingsMainMenuView::CloseInstant() {
    KillTweens();
    for (const Option& option : _options) {
        Fold(option);
        option.element->GetObject().SetActive(false);
    }
}

void SettingsMainMenuView::Fold(const Option& option) const {
    option.element->SetAnchoredPosition(_settingsButtonPos);
    option.element->GetObject().SetLocalScale(_popStartScale);
}

void SettingsMainMenuView::KillTweens() {
    for (const Tween& running : _runningTweens) running.Kill();
    _runningTweens.clear();
}

void SettingsMainMenuView::ChangeSoundSprite(bool isOff) {
    _volumeButtonImage->SetSprite(isOff ? _soundOffSprite : _soundOnSprite);
}

void SettingsMainMenuView::ChangeLanguageText(const std::string& text) {
    _languageText->SetText(text);
    _languageText->SetFontSize(kLanguageFontSize);
}

}  // namespace mimsy
