#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "minigames/framework/GameModel.h"
#include "minigames/framework/GameView.h"
#include "minigames/framework/IGameControl.h"
#include "minigames/framework/Timer.h"
#include "minigames/kit/TutorialHand.h"

namespace mimsy {

class GameResultController;

/// Runs one game from its set-up to its result screen (docs/games.md), and keeps its time: the game's clock and timers
/// run from OnGameStart until EndMinigame. Games derive from GameControl, below, and override only the hooks that they
/// need: each does nothing by default.
class GameControlBase : public engine::Component, public IGameControl {
public:
    static void Describe(engine::Schema<GameControlBase>& schema);

    /// Throws when the game has no view.
    void Initialize(engine::Ref<GameSO> gameData) final;
    void StartGame(engine::Ref<GameSO> gameData) final;
    /// Grades the game and leads to its result screen. It also stops the game's timers and looping sounds and takes its
    /// tutorial hand away. Only the first call counts. Throws before Initialize.
    void EndMinigame();
    /// Leaves for the hub.
    void ReturnButton();

    /// From the end of the start sequence until EndMinigame.
    bool IsUpdateActive() const { return _isUpdateActive; }
    engine::Ref<GameSO> GameData() const { return _gameData; }
    virtual GameModel& Model() = 0;

protected:
    /// Model and view are set up; the loading screen may still cover them.
    virtual void OnGameInitialized() {}
    /// The child can see the game, and its music and instruction have begun.
    virtual void OnGameStart() {}
    /// Each frame from OnGameStart until EndMinigame, after the clock and the timers have moved on.
    virtual void OnGameUpdate() {}
    /// The model holds its final grade.
    virtual void OnGameEnd() {}

    /// A timer that the game keeps for its whole run. It waits for Start, and runs only while the game does.
    Timer& AddTimer(float duration, std::function<void()> onTimerEnd, bool loop = false);
    /// Taken away when the game ends.
    TutorialHand& Hand() { return _hand; }

    void OnValidate() override;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Camera_View> _cameraView;
    /// Raised as play begins, just before OnGameStart: content binds it to start a game that has no overlay.
    engine::BoundEvent<> _onGameStart;

private:
    virtual engine::Ref<GameView> BaseView() const = 0;

    void OnUpdate() final;
    void InitializeLate(engine::Ref<GameSO> gameData);
    void StopPlay();
    void Result();

    engine::Ref<GameResultController> _resultControl;
    engine::Ref<GameSO> _gameData;
    bool _isInitialized = false;
    bool _isUpdateActive = false;
    bool _hasEnded = false;
    /// A deque, so that a timer stays where it is when others are added.
    std::deque<Timer> _timers;
    TutorialHand _hand;
};

/// The base of a game's controller, on the root of its template. The model holds the rules, the view what is seen and
/// heard, and the controller passes between them. A subclass's Describe begins with `schema.Extends<GameControl>()`.
template <std::derived_from<GameModel> TModel, std::derived_from<GameView> TView>
class GameControl : public GameControlBase {
public:
    static void Describe(engine::Schema<GameControl>& schema) {
        schema.template Extends<GameControlBase>();
        schema.Field("view", &GameControl::_view, engine::kOrOwn).Field("model", &GameControl::_model);
    }

    TModel& Model() final { return _model; }
    TView& View() const { return *_view; }

protected:
    engine::Ref<TView> _view;
    TModel _model;

private:
    engine::Ref<GameView> BaseView() const final { return _view; }
};

}  // namespace mimsy
