#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class SettingsMainMenuView;

/// The settings fan: sound, language and legal credits. It is also what applies the saved sound switch to the audio,
/// whenever it is enabled.
class SettingsMainMenuControl : public engine::Component {
public:
    static void Describe(engine::Schema<SettingsMainMenuControl>& schema);

    bool IsOpen() const { return _isOpen; }
    /// Opens the fan, or folds it if it is open.
    void ShowAllSettings();
    void Open();
    void Close();
    void CloseInstant();

    void OnClickVolumeButton();
    void OnClickLanguageButton();
    void OnSoundOnChanged(bool soundOn);
    void OnLanguageChanged(const std::string& code);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void BindButtons();

    engine::Ref<SettingsMainMenuView> _view;
    bool _isOpen = false;
};

}  // namespace mimsy
