/*
 * Plays the panel's steps and hands control back through callbacks. Initialize makes three hidden
 * buttons, which later steps fetch by name and show when a press makes sense. The entrance and the
 * missions step run as routines in the shared handle _coroutine, so starting one stops the other.
 * The game figures are left to _gameDataRender, which gets a callback that brings up the buttons.
 */
#include "minigames/missions_panel/GameResultView.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "app/widgets/ButtonRender.h"
#include "app/widgets/TopTitleMenuRender.h"
#include "engine/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "minigames/framework/GlobalGameConfig.h"
#include "minigames/missions_panel/CharacterResultRender.h"
#include "minigames/missions_panel/GameDataResultRender.h"
#include "minigames/missions_panel/MissionsResultRender.h"

namespace mimsy {

using namespace engine;

namespace {

// One trigger serves two steps: Entering sets it after its wait, and ShowingMissions sets it
// before the rows come.
constexpr const char* kNextPhase = "Next Phase";

}  // namespace

ENGINE_REGISTER(GameResultView);

void GameResultView::Describe(Schema<GameResultView>& schema) {
    using Self = GameResultView;
    schema.Extends<Component>()
        .Field("canvas", &Self::_canvas)
        .Required("characterRender", &Self::_characterRender)
        .Required("gameDataRender", &Self::_gameDataRender)
        .Required("missionsRender", &Self::_missionsRender)
        .Field("titleMenuRender", &Self::_titleMenuRender)
        .Required("animator", &Self::_animator)
        .Required("buttonsTransform", &Self::_buttonsTransform)
        .Required("confirmButtonPrefab", &Self::_confirmButtonPrefab)
        .Required("retryButtonPrefab", &Self::_retryButtonPrefab)
        .Required("adButtonPrefab", &Self::_adButtonPrefab)
        .Field("startAnimationDelay", &Self::_startAnimationDelay)
        .Field("globalGameConfig", &Self::_globalGameConfig);
}

void GameResultView::Initialize(Ref<Camera> camera, float /*elapsedTime*/, int /*coins*/, Characters character,
                                std::function<void()> onClickAd, std::function<void()> onClickRetry,
                                std::function<void()> onClickConfirm) {
    if (_canvas && camera) _canvas->SetCamera(camera);
    MakeButton("Ad", _adButtonPrefab, std::move(onClickAd));
    MakeButton("Retry", _retryButtonPrefab, std::move(onClickRetry));
    MakeButton("Confirm", _confirmButtonPrefab, std::move(onClickConfirm));
    // The buttons must exist by now, because the Confirm button is fetched by name and coloured
    // here.
    if (_globalGameConfig) {
        const Color color = _globalGameConfig->GetColorByCharacter(character);
        if (_titleMenuRender) _titleMenuRender->UpdateColor(color);
        Button("Confirm")->ChangeColor(color);
    }
    _characterRender->ChangeCharacter(character);
    _gameDataRender->Initialize();
}

void GameResultView::MakeButton(const std::string& name, const Ref<ButtonRender>& prefab,
                                std::function<void()> onClick) {
    // On a second Initialize the former button of this name is destroyed, so buttons don't pile up
    // under the parent.
    if (const Ref<ButtonRender>* old = _buttons.Find(name); old && *old) (*old)->GetObject().Destroy();
    const Ref<ButtonRender> button = Instantiate(prefab, _buttonsTransform);
    button->Hide(false);
    button->AssignMethodToButton(*this, std::move(onClick));
    _buttons[name] = button;
}

// Gives null for a name that was not made. The steps below use the result without a check, so
// Initialize must have run first.
Ref<ButtonRender> GameResultView::Button(const std::string& name) const {
    const Ref<ButtonRender>* button = _buttons.Find(name);
    return button ? *button : nullptr;
}

void GameResultView::ShowStartAnimation(std::function<void()> onComplete) {
    // A skip left over from an earlier run would end the new wait at once.
    _skipToMove = false;
    _coroutine.Stop();
    _coroutine = StartRoutine(Entering(std::move(onComplete)));
}

Routine GameResultView::Entering(std::function<void()> onComplete) {
    _characterRender->PlayStartAnimation();
    // The wait adds up frame times, so with a delay of 2 it lasts about two seconds. A skip is
    // seen at the next check and cuts only this wait: the animator step after it still runs its
    // full length.
    for (float waited = 0; !_skipToMove && waited < _startAnimationDelay; waited += Time::Delta()) {
        co_await NextFrame();
    }
    co_await Seconds(wick::SetTriggerAndGetDuration(_animator, kNextPhase));
    if (onComplete) onComplete();
}

void GameResultView::ShowGameDataAnimation(GameResult result, float elapsedTime, int coins) {
    // The buttons come up in the callback, not right after the call, so they stay hidden until the
    // render runs it.
    _gameDataRender->Show(result, elapsedTime, coins, [this] {
        Button("Ad")->Show(true);
        Button("Confirm")->Show(true);
    });
}

void GameResultView::ShowMissionsAnimation(const GameResultModel& model, Characters character) {
    // The controller is in phase 2 by now, where Confirm leaves the panel. The button is hidden
    // until ShowMissionButtons brings it back, so the missions can be seen first.
    Button("Confirm")->Hide(false);
    Button("Ad")->Hide(false);
    std::optional<Color> color;
    // Without a character or a config the colour stays empty, and the rows then keep the colours
    // they have.
    if (character != Characters::NONE && _globalGameConfig) color = _globalGameConfig->GetColorByCharacter(character);
    _missionsRender->Initialize(model.CompletedMissions(), model.MissionCount(), color);
    _coroutine.Stop();
    _coroutine = StartRoutine(ShowingMissions(model));
}

// The model is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine GameResultView::ShowingMissions(GameResultModel model) {
    // "All done" only when all are; with none to do that is so at once. Unfinished missions keep their rows even
    // when the game did not bring them on, so that the child sees how far each has come.
    const bool allComplete = model.CompletedMissions() == model.MissionCount();
    // With 3 of 3 complete and none moved there are no rows, and the same goes for 0 of 0. With 3
    // of 3 where one has just moved, or with 2 of 3, the rows are listed.
    const bool rowless = model.NothingProgressed() && allComplete;
    if (rowless) _missionsRender->ShowAllMissionComplete(true);
    co_await Seconds(wick::SetTriggerAndGetDuration(_animator, kNextPhase));
    if (rowless) {
        ShowMissionButtons();
        co_return;
    }
    // The buttons come only after the last row has been spawned.
    co_await _missionsRender->SpawnMissions(model.MissionWithPrevProgress, [this] { ShowMissionButtons(); });
}

bool GameResultView::SkipAnimation() {
    if (!_coroutine.IsRunning()) return false;
    _skipToMove = true;
    return true;
}

void GameResultView::ShowMissionButtons() {
    Button("Confirm")->Show(true);
    Button("Retry")->Show(true);
}

}  // namespace mimsy
