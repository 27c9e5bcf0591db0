/*
 * Takes a game from set-up to result by calling model, view and the subclass's hooks in a fixed
 * order. Initialize comes first, then StartGame, but frames count as play only once the view's
 * start animation has called back and set _isUpdateActive. EndMinigame clears that flag, has the
 * model grade the game and lets the view's end animation lead to the result screen.
 */
#include "minigames/framework/GameControl.h"

#include "app/scenes/BackButton.h"
#include "app/scenes/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "minigames/framework/Camera_View.h"
#include "minigames/framework/GameSO.h"
#include "minigames/results/GameResultController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameControlBase);

void GameControlBase::Describe(Schema<GameControlBase>& schema) {
    schema.Extends<Component>()
        .Field("canvas", &GameControlBase::_canvas)
        .Field("cameraView", &GameControlBase::_cameraView)
        .Required("resultControl", &GameControlBase::_resultControl)
        .Field("_onGameStart", &GameControlBase::_onGameStart)
        .Shown("IsUpdateActive", &GameControlBase::_isUpdateActive);
    schema.Operation("EndMinigame", &GameControlBase::EndMinigame)
        .Operation("ReturnButton", &GameControlBase::ReturnButton);
}

void GameControlBase::OnValidate() {
    // A reference set in content wins; the search only fills one left empty.
    if (!_canvas) _canvas = GetComponentInDescendants<Canvas>();
    if (!_cameraView) _cameraView = GetComponentInDescendants<Camera_View>();
}

void GameControlBase::Initialize(Ref<GameSO> gameData) {
    _gameData = gameData;
    const Ref<GameView> view = BaseView();
    if (!view) throw std::logic_error("Model or View not assigned. Cannot initialize the game.");

    Model().InitializeGame();
    view->Initialize(_canvas, _cameraView);
    // The button goes through ReturnButton, not straight to the scene change, so that the retry
    // flag is cleared on the way out.
    view->BackButtonRender()->ButtonRender()->AssignMethodToButton(*this, [this] { ReturnButton(); });
    _isInitialized = true;
    _isUpdateActive = false;
    OnGameInitialized();
}

void GameControlBase::InitializeLate(Ref<GameSO> gameData) {
    Log::Error(
        "Game_Control has not been initialized. Call Initialize() before StartGame(). Trying to auto Initialize...");
    if (!Scenes::FindFirst<Canvas>() || !Scenes::FindFirst<Camera_View>()) {
        Log::Error("Auto Initialize FAILED. The Control can not find the game Canvas or Camera_View in scene.");
    }
    Initialize(gameData);
}

void GameControlBase::StartGame(Ref<GameSO> gameData) {
    if (!_isInitialized) InitializeLate(gameData);
    Model().StartGame();
    BaseView()->StartGame();
    // The callback comes later, after any loading screen and the start animation. Until then
    // OnUpdate returns early, so the model's clock stays at 0 although the model already counts as
    // running.
    BaseView()->ShowStartAnimation([this] {
        // Set before the event and the hook: if either ends the game, the flag stays false,
        // whereas setting it last would switch play on again.
        _isUpdateActive = true;
        _onGameStart.Raise();
        OnGameStart();
    });
}

void GameControlBase::EndMinigame() {
    if (!_isInitialized) {
        throw std::logic_error("Game_Control has not been initialized. Cannot end a game that hasn't started.");
    }
    // A timer and a game rule may both end the game; without this guard the second call would
    // grade it again and bring up another result screen.
    if (std::exchange(_hasEnded, true)) return;

    StopPlay();
    // The model grades first, so that the view's EndGame and OnGameEnd can already read the final
    // result.
    Model().EndGame();
    BaseView()->EndGame();
    OnGameEnd();
    BaseView()->ShowEndAnimation([this] { Result(); });
}

void GameControlBase::StopPlay() {
    _isUpdateActive = false;
    for (Timer& timer : _timers) timer.Pause();
    _hand.Dismiss();
    BaseView()->StopLoopingSounds();
}

Timer& GameControlBase::AddTimer(float duration, std::function<void()> onTimerEnd, bool loop) {
    return _timers.emplace_back(duration, std::move(onTimerEnd), loop);
}

void GameControlBase::OnUpdate() {
    if (!_isUpdateActive) return;
    // The clock moves before the timers and the hook, so both see this frame's time.
    Model().UpdateGameTime();
    // By index, since a timer's callback may add another; and none after one that ended the game.
    for (std::size_t index = 0; index < _timers.size() && _isUpdateActive; ++index) {
        _timers[index].Update(Time::Delta());
    }
    // Tested again, since a timer may have ended the game in this very frame.
    if (_isUpdateActive) OnGameUpdate();
}

// Makes a new result screen from its template and hands it the graded model.
void GameControlBase::Result() { Instantiate(_resultControl)->Initialize(Model()); }

void GameControlBase::ReturnButton() {
    // Or the next game that the child picks would begin without its instruction.
    SceneControl::Instance()->SetIsRetryGame(false);
    BaseView()->BackButtonRender()->OnBackPressed();
}

}  // namespace mimsy
