#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "minigames/draw_way/DrawWayModel.h"
#include "minigames/draw_way/DrawWayView.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"

namespace engine {
class AudioClip;
class Body;
class Skeleton;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class DrawingController;
class DrawingLevel;
class NextLevelZone;
class ProgressbarRender;

/// Fluffin holds a marble at the start of a level. The child draws lines with a finger, from one well of ink for the
/// level, and presses play: the marble is thrown to the right and rolls along the lines. Reaching the friend who
/// waits at the goal wins the level; a marble that leaves the level or flies wildly goes back to Fluffin's hand, and
/// one that comes to rest points the child at the restart button. Three levels make a game.
class DrawWayControl : public GameControl<DrawWayModel, DrawWayView> {
public:
    /// The preference that holds the next level template to deal.
    static constexpr const char* kLevelIndexKey = "drawWayLevelIndex";
    /// Below this speed the marble counts as resting, and after so long at rest it has stopped.
    static constexpr float kRestingSpeed = 0.5f;
    static constexpr float kSecondsToStop = 3;
    /// A marble that rises or falls faster than this has gone wild.
    static constexpr float kWildSpeed = 15;
    /// From Fluffin's leap to the marble leaving the hand.
    static constexpr float kThrowDelay = 0.2f;
    static constexpr float kButtonsDelay = 0.3f;

    static void Describe(engine::Schema<DrawWayControl>& schema);

    /// Raised on every return to drawing, and at every level won.
    inline static engine::Event<> ResetDelegate;
    inline static engine::Event<> BlockingGravity;

    /// The template to deal next, from the preferences, which then hold the one after it.
    int GetNextPuzzleIndex();
    /// The play button: the marble is thrown.
    void StartTravelPhase();
    /// Every line is taken away and the marble goes back to Fluffin's hand. With `wrongSound` the child hears that
    /// the marble was lost.
    void RestartDrawingPhase(bool wrongSound);
    /// The goal zone saw the marble arrive, and the friend there cheers with `anim`.
    void OnGoalReached(const std::string& anim);
    /// A line was finished.
    void Drawed() { _tutorialCheck = true; }
    /// Each button takes presses or not at once, and is shown or hidden to match after `wait`.
    void ToogleButtons(bool playButtonEnabled, bool restartButtonEnabled, float wait);

    engine::Ref<DrawingLevel> CurrentLevel() const { return _currentLevel; }
    engine::Ref<engine::Body> Marble() const { return _marble; }
    engine::Ref<ButtonRender> PlayButton() const { return _playButton; }
    engine::Ref<ButtonRender> RestartButton() const { return _restartButton; }
    int LevelsCompleted() const { return _currentLevelCompleted; }
    int IterationsNum() const { return _iterationsNum; }
    /// In Fluffin's hand: being drawn for, or about to be thrown.
    bool MarbleInHand() const;
    /// The marble is not being watched: it has stopped, or the game is ending.
    bool GameFinished() const { return _gameFinished; }
    /// The hint at the restart button is showing.
    bool ReplayHintShown() const { return _replayHintShown; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnGameUpdate() override;

private:
    void CreateLevel();
    void LoadLevelData();
    void StartDrawingPhase();
    void ResetBallStats();
    void ApplyInitialForce();
    void WatchMarble();
    void MarbleLost();
    engine::Routine StartTravelPhaseRoutine();
    engine::Routine NextLevel(std::string anim);
    engine::Routine EndGame();
    engine::Routine HandTutorial();
    engine::Routine HandReplayTutorial();
    engine::Routine BadVoiceRoutine();
    engine::Routine ShowButtonsAfter(bool play, bool restart, float wait);
    void ShowButtons(bool play, bool restart);
    void StopReplayHint();
    void PlayShooter(const std::string& animation);
    engine::Vec2 ButtonPosition(const ButtonRender& button) const;

    engine::Ref<ProgressbarRender> _progressBar;
    engine::Ref<engine::Object> _marblePrefab;
    std::vector<engine::Ref<engine::Object>> _drawingLevels;
    engine::Ref<ButtonRender> _playButton;
    engine::Ref<ButtonRender> _restartButton;
    engine::Ref<NextLevelZone> _characterZone;
    engine::Ref<engine::Skeleton> _characterShooter;
    engine::Ref<engine::Object> _endObject;
    engine::Ref<engine::Object> _characterShooterHandBone;
    engine::Ref<engine::Object> _grid;
    engine::Ref<engine::AudioClip> _throwBall;
    std::vector<engine::Ref<engine::AudioClip>> _characterShooterSFXs;

    bool _tutorialCheck = false;
    bool _tutorialCheckPlay = false;
    int _currentLevelCompleted = 0;
    engine::Ref<DrawingLevel> _currentLevel;
    engine::Ref<DrawingLevel> _levelBefore;
    engine::Ref<DrawingController> _currentDrawingController;
    engine::Ref<engine::Body> _marble;
    bool _gameFinished = false;
    float _counter = 0;
    bool _replayed = false;
    bool _replayHintShown = false;
    int _iterationsNum = 3;

    bool _playShown = false;
    bool _restartShown = false;
    StepBar _bar;
    engine::RoutineSlot _throw;
    engine::RoutineSlot _replayRoutineHand;
    engine::RoutineSlot _buttonsToggle;
};

}  // namespace mimsy
