/*
 * Runs one timed routine from start to title: the mascot's animations are set going, a white
 * foreground fades off the panel, the picture holds, and the title scene is loaded with a fade.
 */
#include "app/startup/Splash.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/audio/AudioManager.h"
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "engine/skeleton/Puppet.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 4;
/// The mascot settles this long before its arrival is over.
constexpr float kIdleLead = 1;

}  // namespace

ENGINE_REGISTER(Splash);

void Splash::Describe(Schema<Splash>& schema) {
    schema.Extends<Component>()
        .Required("foreground", &Splash::_foreground)
        .Required("panel", &Splash::_panel)
        .Field("brightyeah", &Splash::_jingle)
        .Required("skeleton", &Splash::_skeleton);
}

Routine Splash::Play() {
    _skeleton->Play(0, "llegada");
    _skeleton->Queue(0, "idle", false, -kIdleLead);
    _foreground->SetTint(Color::White());
    _panel->SetActive(true);
    // No settings menu has applied the saved sound switch yet.
    if (UserInfo::Instance().GameSettings().SoundOn()) AudioManager::Get()->PlaySound(_jingle);

    co_await NextFrame();
    // Alpha is what remains of the progress: at 0.25 the white is still at 0.75.
    co_await wick::CoroutineUtils::Timer(
        kFadeSeconds, [this](float progress) { _foreground->SetTint(Color::White().WithAlpha(1 - progress)); });
    // The hold starts after the 0.5 s fade, so the title is asked for about 4.5 s in, whatever the
    // length of the jingle.
    co_await Seconds(kHoldSeconds);
    SceneControl::Instance()->LoadSceneWithFade(scenes::kTitle);
}

}  // namespace mimsy
