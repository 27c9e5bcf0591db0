/*
 * Alternates between drawing and throwing until enough levels are done. `StartDrawingPhase` puts
 * the marble in the shooter's hand and opens drawing; the play button closes drawing and starts a
 * short routine that lets the marble go. From then on `OnGameUpdate` watches its speed: a marble
 * that stops is lost and waits for the restart button, and one that moves too fast up or down goes
 * straight back to the hand. Reaching the goal runs `NextLevel`, which swaps the level or ends the
 * game. The marble's parent tells whether it is held, and `_gameFinished` switches the watch off.
 */
#include "minigames/draw_way/DrawWayControl.h"

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ButtonRender.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Element.h"
#include "minigames/draw_way/DrawingController.h"
#include "minigames/draw_way/DrawingLevel.h"
#include "minigames/draw_way/NextLevelZone.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(DrawWayControl);

namespace {

/// Fluffin's feet stand a little above the level's start point, on the grass.
constexpr Vec3 kShooterLift{0, 0.07f, 0};
constexpr float kHintSeconds = 2;
constexpr float kBadVoiceDelay = 1;
constexpr float kSecondsBeforeNextLevel = 1.2f;
constexpr float kLevelSwapSeconds = 0.1f;
constexpr float kSecondsBeforeClearing = 0.25f;
constexpr float kSecondsBeforeEnd = 1.75f;
constexpr int kMarbleOrder = 10;

}  // namespace

void DrawWayControl::Describe(Schema<DrawWayControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_progressBar", &DrawWayControl::_progressBar)
        .Required("_marblePrefab", &DrawWayControl::_marblePrefab)
        .Required("_drawingLevels", &DrawWayControl::_drawingLevels)
        .Required("_playButton", &DrawWayControl::_playButton)
        .Required("_restartButton", &DrawWayControl::_restartButton)
        .Required("_characterZone", &DrawWayControl::_characterZone)
        .Required("_characterShooter", &DrawWayControl::_characterShooter)
        .Field("_endObject", &DrawWayControl::_endObject)
        .Required("_characterShooterHandBone", &DrawWayControl::_characterShooterHandBone)
        .Required("_grid", &DrawWayControl::_grid)
        .Field("_throwBall", &DrawWayControl::_throwBall)
        .Field("_characterShooterSFXs", &DrawWayControl::_characterShooterSFXs)
        .Field("_iterationsNum", &DrawWayControl::_iterationsNum);
}

void DrawWayControl::OnGameInitialized() {
    if (_drawingLevels.empty()) throw ContentError("The marble game needs at least one level.");
    // `ShowButtons` compares against these two, so they must be read from the scene before
    // `CreateLevel` first sets the buttons.
    _playShown = _playButton->GetObject().IsActive();
    _restartShown = _restartButton->GetObject().IsActive();
    _bar = StepBar::Emptied(_progressBar);
    CreateLevel();
    StartDrawingPhase();
}

void DrawWayControl::OnGameStart() {
    _playButton->AssignMethodToButton(*this, [this] { StartTravelPhase(); });
    _restartButton->AssignMethodToButton(*this, [this] { RestartDrawingPhase(false); });
    StartRoutine(HandTutorial());
}

// Hands out the levels in turn and stores the number after. With three levels, a stored 2 gives
// index 2 and stores 3; the next call finds 3 out of range, gives 0 and stores 1. The step is
// taken when a level is created, not when it is won, so a level left halfway counts as used.
int DrawWayControl::GetNextPuzzleIndex() {
    Preferences& preferences = Use<Preferences>();
    int index = preferences.GetInt(kLevelIndexKey, 0);
    // A value that no template has, past the end or spoilt, starts the round again.
    if (index < 0 || index >= static_cast<int>(_drawingLevels.size())) index = 0;
    preferences.SetInt(kLevelIndexKey, index + 1);
    return index;
}

void DrawWayControl::CreateLevel() {
    const Ref<Object> level =
        Instantiate(_drawingLevels[GetNextPuzzleIndex()], Placement{.parent = _grid, .position = Vec3(0, 0, 0)});
    _currentLevel = level->GetComponent<DrawingLevel>();
    if (!_currentLevel) throw ContentError("A marble level needs a DrawingLevel on its root.");
    ToogleButtons(true, false, 0);
    _characterShooter->Queue(0, "Lateral/idle", /*loop=*/true);
    LoadLevelData();
    // One marble serves all the levels. It hangs from the hand or the grid, not from a level, so
    // destroying the old level does not take it along.
    if (!_marble) {
        const Ref<Object> marble = Instantiate(
            _marblePrefab,
            Placement{.parent = _characterShooterHandBone, .position = _characterShooterHandBone->Position()});
        _marble = marble->GetComponent<Body>();
        if (!_marble) throw ContentError("The marble needs a Body on its root.");
        for (const auto& sprite : marble->GetComponentsInDescendants<SpriteRenderer>()) sprite->SetOrder(kMarbleOrder);
    }
    // Comes after `LoadLevelData`, which has just chosen this level's controller.
    _currentDrawingController->Init(*this);
    _characterZone->Init(*this);
}

void DrawWayControl::LoadLevelData() {
    _currentDrawingController = _currentLevel->DrawingController();
    _characterShooter->GetObject().SetPosition(_currentLevel->StartLevelPos()->Position() + kShooterLift);
    const Vec3 end = _currentLevel->EndLevelPos()->Position();
    _characterZone->GetObject().SetPosition(end);
    if (_endObject) _endObject->SetPosition(end);
}

void DrawWayControl::StartDrawingPhase() {
    ResetBallStats();
    ToogleButtons(true, false, kButtonsDelay);
    _currentDrawingController->ToogleDrawing(true);
}

// Turns a thrown marble back into a held one. It is out of the world while its parent, body type,
// speed and angle change, and returns once it sits at the hand's origin.
void DrawWayControl::ResetBallStats() {
    Object& marble = _marble->GetObject();
    marble.SetPosition(_currentLevel->StartLevelPos()->Position());
    marble.SetParent(_characterShooterHandBone);
    marble.SetActive(false);
    _marble->SetType(BodyType::Kinematic);
    _marble->Stop();
    _marble->SetAngle(0);
    marble.SetLocalPosition(Vec3(0));
    marble.SetActive(true);
    // Slow moments of the last throw say nothing about the next one.
    _counter = 0;
}

// The parent is the record of who holds the marble. Without this test, a marble waiting in the
// hand would be counted as one that has stopped.
bool DrawWayControl::MarbleInHand() const {
    return _marble && _marble->GetObject().Parent() == _characterShooterHandBone;
}

void DrawWayControl::StartTravelPhase() {
    _tutorialCheckPlay = true;
    ToogleButtons(false, true, kButtonsDelay);
    _currentDrawingController->ToogleDrawing(false);
    _throw.Restart(*this, StartTravelPhaseRoutine());
}

Routine DrawWayControl::StartTravelPhaseRoutine() {
    PlayShooter("Lateral/jump");
    if (!_characterShooterSFXs.empty())
        AudioManager::Get()->PlaySound(_characterShooterSFXs[Random::Index(_characterShooterSFXs.size())]);
    Voice::Say(Voice::ExpressionType::EFFORT, Voice::CharacterID::FLUFFINN);
    co_await Seconds(kThrowDelay);
    AudioManager::Get()->PlaySound(_throwBall);
    // The new parent makes `OnGameUpdate` start watching. Body type and velocity follow without a
    // wait in between, so the watch first sees the marble with its starting velocity.
    _marble->GetObject().SetParent(_grid);
    _marble->SetType(BodyType::Dynamic);
    ApplyInitialForce();
}

// The level's value is used as a horizontal speed, which replaces whatever velocity the body had.
void DrawWayControl::ApplyInitialForce() { _marble->SetVelocity({_currentLevel->InitialForce(), 0}); }

void DrawWayControl::OnGameUpdate() {
    if (!_marble || !_marble->GetObject().IsActive() || MarbleInHand() || _gameFinished) return;
    WatchMarble();
}

void DrawWayControl::WatchMarble() {
    const Vec2 velocity = _marble->Velocity();
    if (Length(velocity) < kRestingSpeed) {
        // Slow time adds up over the whole throw, and a faster moment in between does not clear
        // it; `ResetBallStats` does so before the next one.
        _counter += Time::Delta();
        if (_counter > kSecondsToStop) {
            _counter = 0;
            _replayRoutineHand.Restart(*this, HandReplayTutorial());
            MarbleLost();
            // Stops the watch, which would otherwise report the same resting marble as lost again
            // and again. `RestartDrawingPhase` starts it anew.
            _gameFinished = true;
            return;
        }
    }
    if (std::abs(velocity.y) > kWildSpeed) {
        // Passes false because `MarbleLost` brings the lose animation, effect and voice itself;
        // with true they would come twice.
        RestartDrawingPhase(false);
        MarbleLost();
    }
}

void DrawWayControl::MarbleLost() {
    PlayShooter("Lateral/lose");
    FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
    StartRoutine(BadVoiceRoutine());
}

Routine DrawWayControl::BadVoiceRoutine() {
    co_await Seconds(kBadVoiceDelay);
    Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::FLUFFINN);
}

void DrawWayControl::RestartDrawingPhase(bool wrongSound) {
    // A throw still winding up would let the marble go while the child draws again.
    _throw.Stop();
    _gameFinished = false;
    // Answers a replay hint that is still waiting for the restart button.
    _replayed = true;
    _currentDrawingController->ClearLines();
    _marble->GetObject().SetParent(_characterShooterHandBone);
    if (wrongSound) {
        PlayShooter("Lateral/lose");
        FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
        Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::FLUFFINN);
    }
    ResetDelegate.Raise();
    StartDrawingPhase();
}

void DrawWayControl::OnGoalReached(const std::string& anim) { StartRoutine(NextLevel(anim)); }

// Carries the game from a goal to the next level or the end. During the waits both buttons are
// disabled and the marble is inactive, so `OnGameUpdate` has nothing to judge.
Routine DrawWayControl::NextLevel(std::string /*anim: the friend at the goal plays it*/) {
    _counter = 0;
    PlayShooter("Lateral/win");
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(_marble->GetObject().Position()), 1, /*playNarration=*/false,
                                             /*playCharacterSFX=*/true);
    Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::FLUFFINN);
    // Hidden, the marble is out of the world: it can neither roll out of the level nor come to rest.
    _marble->GetObject().SetActive(false);
    BlockingGravity.Raise();
    ++_currentLevelCompleted;
    _bar.Show(_currentLevelCompleted, _iterationsNum);
    ToogleButtons(false, false, 0);

    if (_currentLevelCompleted < _iterationsNum) {
        co_await Seconds(kSecondsBeforeNextLevel);
        // Meant for the old level's controller, so it has to come before `CreateLevel` puts the
        // next one in its place.
        _currentDrawingController->ClearLines();
        _levelBefore = _currentLevel;
        co_await Seconds(kLevelSwapSeconds);
        _levelBefore->GetObject().Destroy();
        CreateLevel();
        StartDrawingPhase();
        _characterZone->GetObject().SetPosition(_currentLevel->EndLevelPos()->Position());
        _characterZone->Restart();
    } else {
        // A routine of its own, so that this one can go on to take down the replay hint while the
        // ending runs.
        StartRoutine(EndGame());
    }
    co_await Seconds(kLevelSwapSeconds);
    StopReplayHint();
}

Routine DrawWayControl::EndGame() {
    _gameFinished = true;
    co_await Seconds(kSecondsBeforeClearing);
    _currentDrawingController->ClearLines();
    co_await Seconds(kSecondsBeforeEnd);
    EndMinigame();
}

// Teaches two things in turn: the stroke, until `_tutorialCheck` is set, and then the play button,
// until the first throw. A child who has already pressed play is spared the second hint.
Routine DrawWayControl::HandTutorial() {
    // From Fluffin to the goal, along the level's way where it has one: a straight stroke may run into a rock.
    std::vector<Vec2> way;
    for (const auto& point : _currentLevel->TutorialPoints()) way.push_back(Vec2(point->Position()));
    if (way.size() < 2)
        way = {Vec2(_characterShooterHandBone->Position()), Vec2(_characterZone->GetObject().Position())};
    Hand().StrokeThrough(std::move(way), kHintSeconds);
    co_await Until([this] { return _tutorialCheck; });
    Hand().Dismiss();
    if (!_tutorialCheckPlay) Hand().PointAt(ButtonPosition(*_playButton));
    co_await Until([this] { return _tutorialCheckPlay; });
    Hand().Dismiss();
}

Routine DrawWayControl::HandReplayTutorial() {
    // A restart before this hint is no answer to it.
    _replayed = false;
    Hand().PointAt(ButtonPosition(*_restartButton));
    _replayHintShown = true;
    // Ends as well when something else has taken the hand away; otherwise the routine would wait
    // on with no hint to be seen.
    co_await Until([this] { return _replayed || !Hand().IsShown(); });
    StopReplayHint();
}

void DrawWayControl::StopReplayHint() {
    _replayRoutineHand.Stop();
    // The hand also serves the opening hint, so it is dismissed only if the replay hint has put it
    // up.
    if (_replayHintShown) Hand().Dismiss();
    _replayHintShown = false;
    _replayed = false;
}

// Works in two steps: the buttons are enabled or disabled at once, but appear or vanish only after
// the wait. After a throw, the play button is thus already disabled while it can still be seen.
void DrawWayControl::ToogleButtons(bool playButtonEnabled, bool restartButtonEnabled, float wait) {
    _playButton->Enable(playButtonEnabled);
    _restartButton->Enable(restartButtonEnabled);
    // The latest wish wins: an earlier one that is still waiting would undo it.
    if (wait <= 0) {
        _buttonsToggle.Stop();
        ShowButtons(playButtonEnabled, restartButtonEnabled);
    } else {
        _buttonsToggle.Restart(*this, ShowButtonsAfter(playButtonEnabled, restartButtonEnabled, wait));
    }
}

Routine DrawWayControl::ShowButtonsAfter(bool play, bool restart, float wait) {
    co_await Seconds(wait);
    ShowButtons(play, restart);
}

void DrawWayControl::ShowButtons(bool play, bool restart) {
    const auto toggle = [](ButtonRender& button, bool& shown, bool show) {
        // Asking for what is already shown must not run the animation again: `CreateLevel` and
        // `StartDrawingPhase` ask for the same pair one after the other.
        if (shown == show) return;
        shown = show;
        if (show) {
            button.Show(/*animate=*/true);
        } else {
            button.Hide(/*animate=*/true);
        }
    };
    toggle(*_playButton, _playShown, play);
    toggle(*_restartButton, _restartShown, restart);
}

// The idle is queued behind the animation, so callers need not bring the shooter back to rest.
void DrawWayControl::PlayShooter(const std::string& animation) {
    _characterShooter->Play(0, animation);
    _characterShooter->Queue(0, "Lateral/idle", /*loop=*/true);
}

Vec2 DrawWayControl::ButtonPosition(const ButtonRender& button) const {
    const Ref<Element> element = button.GetComponent<Element>();
    // The button's box is in screen coordinates and the hand points at places in the world, hence
    // the conversion.
    return Camera::Main()->ScreenToWorld(element->ScreenBox().Center());
}

}  // namespace mimsy
