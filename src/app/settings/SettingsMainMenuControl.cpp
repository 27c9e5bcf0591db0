/*
 * Runs the settings menu between its view and the saved settings. Enabling it binds the buttons
 * and subscribes to the settings' events, and disabling undoes both. The sound button only changes
 * and saves the setting; sound and icon are brought into line by OnSoundOnChanged, the handler of
 * the sound event. The flag for open or closed lives here, while the view does the moving.
 */
#include "app/settings/SettingsMainMenuControl.h"

#include "app/audio/AudioManager.h"
#include "app/popups/PopUpManager.h"
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "app/settings/SettingsMainMenuView.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

namespace {

// Positions in the view's list of option buttons, so the order here must match the order there.
enum OptionIndex : std::size_t { kSound, kLanguage, kLegal };

// Fetched anew for each use, because DeleteUserData drops the live record and a kept reference
// would dangle.
GameSettingsData& Settings() { return UserInfo::Instance().GameSettings(); }

}  // namespace

ENGINE_REGISTER(SettingsMainMenuControl);

void SettingsMainMenuControl::Describe(Schema<SettingsMainMenuControl>& schema) {
    schema.Field("_view", &SettingsMainMenuControl::_view, kOrOwn).Shown("IsOpen", &SettingsMainMenuControl::_isOpen);
    schema.Operation("ShowAllSettings", &SettingsMainMenuControl::ShowAllSettings)
        .Operation("Open", &SettingsMainMenuControl::Open)
        .Operation("Close", &SettingsMainMenuControl::Close)
        .Operation("CloseInstant", &SettingsMainMenuControl::CloseInstant);
}

void SettingsMainMenuControl::OnEnable() {
    _view->Initialize();
    _isOpen = false;
    BindButtons();
    Settings().OnLanguageChange.Subscribe(*this, &SettingsMainMenuControl::OnLanguageChanged);
    Settings().OnSoundOnChange.Subscribe(*this, &SettingsMainMenuControl::OnSoundOnChanged);
    // Called directly once, so that sound and icon match the saved setting without waiting for a
    // change.
    OnSoundOnChanged(Settings().SoundOn());
}

void SettingsMainMenuControl::BindButtons() {
    const auto bind = [this](Ref<ButtonRender> button, std::function<void()> callback) {
        if (button) button->AssignMethodToButton(*this, std::move(callback));
    };
    const auto& options = _view->OptionButtons();
    bind(_view->SettingsButton(), [this] { ShowAllSettings(); });
    bind(options.at(kSound), [this] { OnClickVolumeButton(); });
    bind(options.at(kLanguage), [this] { OnClickLanguageButton(); });
    bind(options.at(kLegal), [] { PopUpManager::Instance()->ShowLegalPopup(); });
}

void SettingsMainMenuControl::OnStart() { OnLanguageChanged(Settings().CurrentLanguage()); }

void SettingsMainMenuControl::OnDisable() {
    Settings().OnLanguageChange.UnsubscribeAll(*this);
    Settings().OnSoundOnChange.UnsubscribeAll(*this);
    // The settings are unsubscribed from before this check, so that it happens even when the view
    // is gone.
    if (!_view) return;

    if (_view->SettingsButton()) _view->SettingsButton()->RemoveMethodFromButton();
    for (const Ref<ButtonRender>& option : _view->OptionButtons()) {
        if (option) option->RemoveMethodFromButton();
    }
    _view->KillTweens();
}

void SettingsMainMenuControl::ShowAllSettings() { _isOpen ? Close() : Open(); }

void SettingsMainMenuControl::Open() {
    // The exchange makes a repeated call harmless: the view is told to open only when the menu was
    // closed. Close mirrors this.
    if (!std::exchange(_isOpen, true)) _view->OpenSettings();
}

void SettingsMainMenuControl::Close() {
    if (std::exchange(_isOpen, false)) _view->CloseSettings();
}

void SettingsMainMenuControl::CloseInstant() {
    // Unlike Close, this does not look at the old state, so the view is put into its closed form
    // whatever it was doing.
    _isOpen = false;
    _view->CloseInstant();
}

void SettingsMainMenuControl::OnClickVolumeButton() {
    Settings().SetSoundOn(!Settings().SoundOn());
    UserInfo::SaveUserData();
}

void SettingsMainMenuControl::OnClickLanguageButton() {
    Log::Info("Change to Language scene");
    // The second argument stores the active scene, so that LoadPreviousScene can return to it.
    SceneControl::Instance()->LoadScreen(scenes::kLanguage, true, false, Characters::NONE);
}

void SettingsMainMenuControl::OnSoundOnChanged(bool soundOn) {
    AudioManager& audio = *AudioManager::Get();
    // The two values are opposites when they agree, so equality means a mismatch, such as sound on
    // while the music is muted. The mute calls take no wanted state, hence the test first; the
    // effects follow the music's state and are not tested themselves.
    if (soundOn == audio.IsMusicMuted()) {
        audio.SetMusicMute();
        audio.SetSfxMute();
    }
    if (soundOn) {
        audio.ResumeMusic();
    } else {
        audio.StopEverything();
    }
    // The view takes the opposite sense: true stands for sound off.
    _view->ChangeSoundSprite(!soundOn);
}

void SettingsMainMenuControl::OnLanguageChanged(const std::string& code) { _view->ChangeLanguageText(code); }

}  // namespace mimsy
