/*
 * Presents a game's start, end and sounds. Two coroutines frame the play: each awaits a hook that
 * the subclass may override, then does the shared steps and calls the completion that the
 * controller passed in. Looping sounds are collected in _loopingSounds as they start, so that
 * StopLoopingSounds can end them together.
 */
#include "minigames/framework/GameView.h"

#include "app/audio/AudioManager.h"
#include "app/scenes/BackButton.h"
#include "app/scenes/SceneControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "minigames/framework/Camera_View.h"
#include "minigames/framework/GlobalGameConfig.h"
#include "minigames/framework/MessagePopUpFX.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameView);

namespace {
constexpr float kSecondsBeforePlay = 0.5f;
}

void GameView::Describe(Schema<GameView>& schema) {
    schema.Extends<Component>()
        .Field("messageFX", &GameView::_messageFX)
        .Required("globalConfig", &GameView::_globalConfig)
        .Field("backButtonRender", &GameView::_backButtonRender)
        .Field("audioNarrationClip", &GameView::_audioNarrationClip)
        .Field("_music", &GameView::_music);
}

void GameView::OnValidate() {
    // Inactive objects are searched too, so a button that starts hidden is still found. The
    // controller uses the button without a check, hence the error below when there is none.
    if (!_backButtonRender) _backButtonRender = GetComponentInDescendants<BackButton>(Inactive::Include);
    if (!_backButtonRender) throw ContentError("A game needs a BackButton: extend minigames/framework/game.");
}

void GameView::Initialize(Ref<Canvas> canvas, Ref<Camera_View> cameraView) {
    _canvas = canvas;
    _cameraView = cameraView;
    _cameraView->FitToScreen();
}

void GameView::ShowStartAnimation(Completion onCompleteAnimation) {
    // The completion is captured by value, since the lambda may run long after this call has
    // returned.
    SceneControl::Instance()->SignalReady(
        *this, [this, onCompleteAnimation] { StartRoutine(StartAnimationCoroutine(onCompleteAnimation)); });
}

void GameView::ShowEndAnimation(Completion onCompleteAnimation) {
    StartRoutine(EndAnimationCoroutine(std::move(onCompleteAnimation)));
}

Routine GameView::OnStartAnimation() { co_return; }

Routine GameView::OnEndAnimation() { co_return; }

Routine GameView::StartAnimationCoroutine(Completion onCompleteCallback) {
    // Music and instruction wait for the subclass's animation, however long it takes.
    co_await OnStartAnimation();
    const Ref<AudioManager> audio = AudioManager::Get();
    if (_music) {
        audio->PlayMusic(_music);
    } else {
        // Otherwise music from before the game would play on under one that has none of its own.
        audio->StopMusic(true);
    }
    // The flag is cleared by the controller's ReturnButton, so a game picked after leaving that
    // way speaks its instruction again.
    if (!SceneControl::Instance()->IsRetryGame()) audio->PlayNarration(_audioNarrationClip);

    co_await Seconds(kSecondsBeforePlay);
    onCompleteCallback();
    co_await NextFrame();
}

Routine GameView::EndAnimationCoroutine(Completion onCompleteCallback) {
    co_await OnEndAnimation();
    // The end pause takes its length from startPanelDisplayTime, so a change to that setting also
    // moves the moment when the result appears.
    co_await Seconds(_globalConfig->startPanelDisplayTime);
    // The camera goes back before the completion, which brings up the result screen, so that a
    // game that moved it does not leave it displaced.
    Camera::Main()->GetObject().SetPosition(Vec3(0));
    onCompleteCallback();
}

void GameView::PlaySound(Ref<AudioClip> clip) {
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(clip);
}

Ref<AudioSource> GameView::PlayLoopingSound(Ref<AudioClip> clip) {
    const Ref<AudioSource> source = AudioManager::Get()->PlaySoundAndGetSource(clip, /*fadeIn=*/false, /*loop=*/true);
    // Only a source that really started is kept for StopLoopingSounds.
    if (source) _loopingSounds.push_back(source);
    return source;
}

void GameView::StopLoopingSounds() {
    // The exchange empties the list before the loop, so a second call does not fade the same
    // sources again. A source that has gone by now is skipped.
    for (const Ref<AudioSource>& source : std::exchange(_loopingSounds, {})) {
        if (source) AudioManager::Get()->FadeOut(source);
    }
    // Sources placed in the game's own tree are not in that list. The looping ones stop at once,
    // without a fade, while sounds that play once may finish.
    for (const Ref<AudioSource>& source : GetObject().GetComponentsInDescendants<AudioSource>()) {
        if (source->Loops()) source->Stop();
    }
}

bool GameView::IsAspectRatio4by3() {
    constexpr float kTolerance = 0.01f;
    const float aspect = Screen::Aspect();
    // 1024 by 768 gives 1.333 and 768 by 1024 gives 0.75, so both pass; 16 by 9 gives 1.778 and
    // fails. The tolerance takes in sizes that are a few pixels off.
    return std::abs(aspect - 4.0f / 3) < kTolerance || std::abs(aspect - 3.0f / 4) < kTolerance;
}

}  // namespace mimsy
