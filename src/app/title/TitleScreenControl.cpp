/*
 * Connects the title view to the ways out of the scene: a tap or the optional timer plays the exit
 * and then loads the main menu. Both go through OnClickScreen, where one flag lets a single exit
 * start. Opening the privacy popup cancels the timer and holds the music until the popup is gone.
 */
#include "app/title/TitleScreenControl.h"

#include "WickFramework/ui/PopupControl.h"
#include "app/audio/AudioManager.h"
#include "app/scenes/SceneControl.h"
#include "app/title/TitleScreenView.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"

namespace mimsy {

using namespace engine;

/// Marks the title scene; it does nothing.
class ErrorCatcher : public Component {};

ENGINE_REGISTER(ErrorCatcher);
ENGINE_REGISTER(TitleScreenControl);

void TitleScreenControl::Describe(Schema<TitleScreenControl>& schema) {
    schema.Field("view", &TitleScreenControl::_view, kOrOwn)
        .Field("autoInitDuration", &TitleScreenControl::_autoInitDuration);
    schema.Operation("OnClickScreen", &TitleScreenControl::OnClickScreen)
        .Operation("StartAutoInit", &TitleScreenControl::StartAutoInit)
        .Operation("ShowPrivacyPolicyPopup", &TitleScreenControl::ShowPrivacyPolicyPopup);
}

void TitleScreenControl::OnStart() {
    _view->ScreenButton()->onClick.Subscribe(*this, &TitleScreenControl::OnClickScreen);
    _view->ChangeVersion(Device::AppVersion());
    _view->StartAnimation();
}

void TitleScreenControl::OnClickScreen() {
    // `exchange` sets the flag and returns its old value, so the first call starts Leave and later
    // ones do nothing. Nothing here clears it again.
    if (!std::exchange(_isTransitioning, true)) StartRoutine(Leave());
}

Routine TitleScreenControl::Leave() {
    // The load waits for the view's exit, which would otherwise be cut short.
    co_await _view->TransitionCoroutine();
    SceneControl::Instance()->LoadMainMenu();
}

Routine TitleScreenControl::AutoInitCoroutine() {
    co_await Seconds(_autoInitDuration);
    OnClickScreen();
}

void TitleScreenControl::ShowPrivacyPolicyPopup() {
    // The second tap of a double one lands on the button before the popup covers it.
    if (_isTransitioning || _privacyPopup) return;

    // Without this the timer could run out and leave the scene while the popup is being read.
    _autoInitCoroutine.Stop();
    AudioManager::Get()->StopMusic();
    const Ref<wick::PopupControl> popups = wick::PopupControl::Instance();
    // This reference blocks a second popup while it is set, and its turning empty ends the wait
    // below. The callback holds its own copy of `popups`, because it runs after this method has
    // returned.
    _privacyPopup = popups->ShowPrivacyPolicy(*this, [popups] { popups->ClosePopup(); });
    // A tap beside the popup closes it too, without confirming.
    After(*this, Until([this] { return !_privacyPopup; }), [] { AudioManager::Get()->ResumeMusic(); });
}

}  // namespace mimsy
