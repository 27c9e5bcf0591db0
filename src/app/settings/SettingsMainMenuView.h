#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Element;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace mimsy {

class ButtonRender;

/// The look of the settings fan. Author the options where they stand when it is open, on the settings button's anchor.
class SettingsMainMenuView : public engine::Component {
public:
    static void Describe(engine::Schema<SettingsMainMenuView>& schema);

    engine::Ref<ButtonRender> SettingsButton() const { return _settingsButton; }
    /// Sound, language and legal credits.
    const std::vector<engine::Ref<ButtonRender>>& OptionButtons() const { return _optionButtons; }

    /// Folds the fan. Without a settings button it logs an error and disables itself.
    void Initialize();
    void OpenSettings();
    /// From wherever the options are, the last one first.
    void CloseSettings();
    void CloseInstant();
    void KillTweens();
    void ChangeSoundSprite(bool isOff);
    void ChangeLanguageText(const std::string& text);

private:
    struct Option {
        engine::Ref<engine::Element> element;
        engine::Vec2 openPosition;
        /// Its place in the list of buttons, which may have gaps.
        int index;
    };

    void NoteOpenPositions();
    void Fold(const Option& option) const;

    engine::Ref<ButtonRender> _settingsButton;
    std::vector<engine::Ref<ButtonRender>> _optionButtons;
    engine::Ref<engine::Text> _languageText;
    engine::Ref<engine::Sprite> _soundOffSprite;
    engine::Ref<engine::Sprite> _soundOnSprite;
    engine::Ref<engine::Image> _volumeButtonImage;
    float _moveDuration = 0.25f;
    float _stagger = 0.04f;
    engine::Ease _moveEase = engine::Ease::OutCubic;
    float _popStartScale = 0.6f;

    std::vector<Option> _options;
    engine::Vec2 _settingsButtonPos;
    std::vector<engine::Tween> _runningTweens;
};

}  // namespace mimsy
