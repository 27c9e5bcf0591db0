/*
 * Runs one coroutine from start to end: fade the cover in, hold it, let the ScenesManager swap the
 * scenes, fade out and unload the scene it lives in. The swap is requested between the two fades,
 * when the cover has its full colour.
 */
#include "WickFramework/scenes/TransitionSceneController.h"

#include "WickFramework/core/GameSettings.h"
#include "WickFramework/scenes/ScenesManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(TransitionSceneController);

namespace {
constexpr float kUsualCoveredSeconds = 0.25f;
}

void TransitionSceneController::Describe(Schema<TransitionSceneController>& schema) {
    using Self = TransitionSceneController;
    schema.Extends<Component>()
        .Field("_gameSettings", &Self::_gameSettings)
        .Required("fadeImage", &Self::fadeImage)
        .Field("fadeTime", &Self::fadeTime)
        .Required("loadingGif", &Self::loadingGif);
}

Routine TransitionSceneController::Transition() {
    loadingGif->SetActive(false);
    const Color cover = _gameSettings ? _gameSettings->SceneTransitionColor : Color::White();
    co_await Fade(cover.WithAlpha(0), cover);
    co_await Seconds(_gameSettings ? _gameSettings->MinLoadTime : kUsualCoveredSeconds);
    ScenesManager::Get().OnTransitionFinish();
    co_await Fade(cover, cover.WithAlpha(0));
    // Its own scene and not the newest of that name: the next transition may have begun.
    Scenes::Unload(GetObject().GetScene());
    GetObject().SetActive(false);
}

Routine TransitionSceneController::Fade(Color from, Color to) {
    // The tint is set before time is added, so the first frame shows `from` exactly. With 0.42
    // seconds and frames of 0.1, the fractions are 0, 0.24, 0.48, 0.71 and 0.95, and the line
    // after the loop supplies the exact end. A fadeTime of 0 skips the loop and its division.
    for (float elapsed = 0; elapsed < fadeTime;) {
        fadeImage->SetTint(Lerp(from, to, elapsed / fadeTime));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    fadeImage->SetTint(to);
}

}  // namespace wick
