#include "minigames/simple_maze/SimpleMazeControl.h"

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joints.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "minigames/kit/TakeTurn.h"
#include "minigames/simple_maze/MazeCreator.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SimpleMazeControl);

namespace {
constexpr float kHintDelay = 0.5f;
/// The hint drags the ball two units to its right, the way out of the start.
constexpr Vec2 kHintPull{2, 0};
constexpr float kHintSeconds = 2;
constexpr float kAfterFinishSeconds = 1;
}  // namespace

void SimpleMazeControl::Describe(Schema<SimpleMazeControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_numIterations", &SimpleMazeControl::_numIterations)
        .Required("player", &SimpleMazeControl::player)
        .Required("finishPos", &SimpleMazeControl::finishPos)
        .Required("springTransform", &SimpleMazeControl::springTransform)
        .Shown("conterMaze", &SimpleMazeControl::conterMaze)
        .Shown("initialPos", &SimpleMazeControl::initialPos)
        .Required("levels", &SimpleMazeControl::levels)
        .Required("mazeCreator", &SimpleMazeControl::mazeCreator)
        .Field("minSpringDistance", &SimpleMazeControl::minSpringDistance)
        .Field("maxSpringDistance", &SimpleMazeControl::maxSpringDistance)
        .Shown("_currentMazeId", &SimpleMazeControl::_currentMazeId)
        .Required("_pickSFX", &SimpleMazeControl::_pickSFX)
        .Operation("SelectLevel", &SimpleMazeControl::SelectLevel)
        .Operation("FinishLab", &SimpleMazeControl::FinishLab);
}

void SimpleMazeControl::OnValidate() {
    GameControlBase::OnValidate();
    if (levels.empty()) throw ContentError("A simple maze needs at least one maze in levels.");
    if (minSpringDistance < 0 || minSpringDistance > maxSpringDistance)
        throw ContentError("The spring's distances must be 0 <= minSpringDistance <= maxSpringDistance.");
    if (_numIterations < 1) throw ContentError("A simple maze plays at least one maze a game.");
}

bool SimpleMazeControl::IsSpringOn() const { return _spring && _spring->IsEnabled(); }

void SimpleMazeControl::OnGameInitialized() {
    _spring = player->GetComponent<SpringJoint>();
    if (!_spring) throw ContentError("The simple maze's ball needs a SpringJoint.");
    _spring->SetEnabled(false);
    mazeCreator->SetControl(*this);
    // Built behind the loading screen, so that the child first sees the maze it will play. A stored turn out of
    // range, or below zero, is the first maze: the list may have grown shorter since it was stored.
    const int stored = Use<Preferences>().GetInt(kCurrentMazeKey);
    BuildLevel(TurnAfter(stored, static_cast<int>(levels.size())).used);
}

void SimpleMazeControl::OnGameStart() { StartRoutine(ShowHint()); }

Routine SimpleMazeControl::ShowHint() {
    co_await Seconds(kHintDelay);
    // The child may have pulled already.
    if (IsSpringOn() || !_playing) co_return;
    const Vec2 ball(player->Position());
    Hand().Drag(ball, ball + kHintPull, kHintSeconds);
}

void SimpleMazeControl::SelectLevel(int level) {
    if (level < 0 || level >= std::ssize(levels)) {
        Log::Warning("There is no maze {}; the first is played.", level);
        level = 0;
    }
    BuildLevel(level);
}

void SimpleMazeControl::BuildLevel(int level) {
    _currentMazeId = level;
    mazeCreator->SetAssetLoaded(levels[static_cast<std::size_t>(level)]);
    mazeCreator->CreateMaze();
    // The first maze of a game leaves the ball where the scene put it; a later one brings it back there.
    if (conterMaze == 0) initialPos = player->Position();
    player->SetPosition(initialPos);
    if (const Ref<Body> body = player->GetComponent<Body>()) body->Stop();
    springTransform->SetPosition(initialPos);
    springTransform->SetActive(true);
    player->SetActive(true);
    finishPos->SetActive(true);
    _playing = true;
}

void SimpleMazeControl::OnGameUpdate() {
    if (!_playing) return;
    if (Input::PointerPressed()) {
        _pulling = !Input::IsOverUi();
        if (_pulling) {
            // The first touch switches the spring on for the rest of the game.
            _spring->SetEnabled(true);
            Hand().Dismiss();
            AudioManager::Get()->PlaySound(_pickSFX);
        }
    }
    if (!Input::PointerHeld()) _pulling = false;
    // A lifted finger leaves the anchor where it was.
    if (_pulling) PullBall();
}

void SimpleMazeControl::PullBall() {
    if (!_camera) _camera = Camera::Main();
    const Vec2 finger = _camera->ScreenToWorld(Input::PointerPosition());
    const Vec2 ball = player->GetComponent<Body>()->Position();
    springTransform->SetPosition(SimpleMazeModel::AnchorFor(ball, finger, minSpringDistance, maxSpringDistance));
}

void SimpleMazeControl::FinishLab() {
    if (mazeCreator->IsEditing() || !_playing) return;
    _playing = false;
    _pulling = false;
    const Vec2 finish(finishPos->Position());
    FXManager::Get()->ExtendedGameGoodStepFX(finish, 1, /*playNarration=*/false, /*playCharacterSFX=*/true);
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN,
                                VoiceExpressionManager::CharacterID::GRUMPEN);
    player->SetActive(false);
    // Marked by the maze's own place in the list.
    Use<Preferences>().SetInt(kCompletedLevelKey + std::to_string(_currentMazeId), 1);
    if (const Ref<Body> anchor = springTransform->GetComponent<Body>()) anchor->Stop();
    ++conterMaze;
    StartRoutine(conterMaze < _numIterations ? NextLevelRoutine() : EndRoutine());
}

Routine SimpleMazeControl::NextLevelRoutine() {
    co_await Seconds(kAfterFinishSeconds);
    // Another maze of the same game is the one after it in the list.
    SelectLevel((_currentMazeId + 1) % static_cast<int>(levels.size()));
}

Routine SimpleMazeControl::EndRoutine() {
    co_await Seconds(kAfterFinishSeconds);
    EndMinigame();
}

void SimpleMazeControl::OnGameEnd() {
    // The turn moves on only for a game that was finished; one that was left is offered again.
    Use<Preferences>().SetInt(kCurrentMazeKey, TurnAfter(_currentMazeId, static_cast<int>(levels.size())).next);
}

}  // namespace mimsy
