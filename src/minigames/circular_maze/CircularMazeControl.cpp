/*
 * Runs a series of round mazes that the child turns by dragging, so that the balls roll out
 * through the exit. The balls are made once and reused, while NewLevel replaces the walls for each
 * maze. Presses and releases only set the drag state; OnPhysicsStep turns it into a spin of the
 * walls and a matching sound. Each ball reports to BallExit, and the last one of a maze starts
 * either the next NewLevel or EndGame. _canMove is true only between the setting out of a maze and
 * its last ball.
 */
#include "minigames/circular_maze/CircularMazeControl.h"

#include "WickFramework/characters/InGameCharacter.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "minigames/circular_maze/CircularMazeBall.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CircularMazeControl);

namespace {

constexpr float kFirstMazeDelay = 0.1f;
constexpr float kNextMazeDelay = 2;
constexpr float kEndDelay = 2;
/// The balls are set out this close to the centre, so that they tumble apart.
constexpr float kBallScatter = 0.05f;
/// The hint drags down the right of the maze: a turn clockwise.
constexpr Vec2 kHintFrom{1.5f, 1.5f};
constexpr Vec2 kHintTo{1.5f, -1.5f};
constexpr float kHintSeconds = 1;

}  // namespace

void CircularMazeControl::Describe(Schema<CircularMazeControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_startAngle", &CircularMazeControl::_startAngle)
        .Required("_levelTemplates", &CircularMazeControl::_levelTemplates)
        .Required("_ballsSprites", &CircularMazeControl::_ballsSprites)
        .Required("_ballTemplate", &CircularMazeControl::_ballTemplate)
        .Field("_ballsNumber", &CircularMazeControl::_ballsNumber)
        .Required("_mazeParent", &CircularMazeControl::_mazeParent)
        .Required("_ballCreationPosition", &CircularMazeControl::_ballCreationPosition)
        .Required("_numIterations", &CircularMazeControl::_numIterations)
        .Shown("_iteration", &CircularMazeControl::_iteration)
        .Field("_character1", &CircularMazeControl::_character1)
        .Field("_character2", &CircularMazeControl::_character2)
        .Required("_dragMazeSFX", &CircularMazeControl::_dragMazeSFX);
}

void CircularMazeControl::OnValidate() {
    GameControlBase::OnValidate();
    // Each maze is played once.
    if (std::ssize(_levelTemplates) < _numIterations + 1)
        throw ContentError("A circular maze needs _numIterations + 1 level templates.");
    // The first sprite is never drawn.
    if (_ballsSprites.size() < 2) throw ContentError("A circular maze needs at least two _ballsSprites.");
}

void CircularMazeControl::OnCreate() {
    _cam = Camera::Main();
    MakeBalls();
    _dragMazeAS.Prepare(_dragMazeSFX);
}

void CircularMazeControl::OnDestroy() {
    // The sound plays on the run-wide sound service, which outlives the game: a game left in mid-turn must not leave
    // it looping in the hub.
    _dragMazeAS.Stop();
}

void CircularMazeControl::MakeBalls() {
    for (int index = 0; index < _ballsNumber; ++index) {
        const Ref<CircularMazeBall> ball =
            Instantiate(_ballTemplate, {.parent = _mazeParent, .position = _ballCreationPosition->Position()});
        // Without this link the ball would ignore the exit.
        ball->Init(*this);
        // Starts at 1 to leave out the first sprite, which is why OnValidate asks for two.
        const int sprite = Random::Range(1, static_cast<int>(_ballsSprites.size()));
        ball->GetComponent<SpriteRenderer>()->SetSprite(_ballsSprites[static_cast<std::size_t>(sprite)]);
        _poolBalls.push_back(ball);
    }
}

void CircularMazeControl::OnGameInitialized() { StartRoutine(NewLevel(kFirstMazeDelay)); }

Routine CircularMazeControl::NewLevel(float delay) {
    // The finished maze stays in view during the wait and is replaced only afterwards.
    co_await Seconds(delay);
    if (_walls) _walls->Destroy();
    if (_wallsRigidBody) _wallsRigidBody->GetObject().Destroy();
    SetOutMaze();
    for (const Ref<CircularMazeBall>& ball : _poolBalls) {
        Object& object = ball->GetObject();
        // The position is local to the maze's parent, so the balls gather around its centre
        // wherever it stands.
        object.SetLocalPosition(
            Vec3(Random::Range(-kBallScatter, kBallScatter), Random::Range(-kBallScatter, kBallScatter), 0));
        // The balls hid themselves at the exit of the previous maze.
        object.SetActive(true);
    }
    // Turning is allowed only now, as the walls and the balls must be in place first.
    _canMove = true;
    const Vec2 centre(_mazeParent->Position());
    Hand().Drag(centre + kHintFrom, centre + kHintTo, kHintSeconds);
}

void CircularMazeControl::SetOutMaze() {
    const std::size_t index = static_cast<std::size_t>(Random::Index(_levelTemplates.size()));
    _walls = Instantiate(_levelTemplates[index], _mazeParent);
    // Taking the template out of the list keeps a maze from coming up twice. It also means that
    // the list must not be empty when this is called.
    _levelTemplates.erase(_levelTemplates.begin() + static_cast<std::ptrdiff_t>(index));
    _wallsRigidBody = _walls->GetComponent<Body>();
}

void CircularMazeControl::OnColliderPress() {
    if (!_canMove) return;
    _dragging = true;
    // Keeps the finger's angle at the press as the zero of this drag, so the maze does not jump to
    // the finger. The 180 is taken off here and in FollowFinger, and so cancels out.
    _startAngle = FingerAngle() - 180;
    _oldAngle = 0;
}

void CircularMazeControl::OnColliderRelease() { _dragging = false; }

void CircularMazeControl::OnPhysicsStep() {
    if (!_canMove || !_wallsRigidBody) return;
    // The speed is set anew in each step. Without this reset the maze would go on spinning after
    // the finger lifts.
    _wallsRigidBody->SetAngularVelocity(0);
    if (_dragging) FollowFinger();
    // Comes last, as it reads the speed that this step has just set.
    SoundTurning();
}

void CircularMazeControl::FollowFinger() {
    Hand().Dismiss();
    // The turn since the press, with its sign reversed. A press at 200 makes _startAngle 20; with
    // the finger at 210 this is 20 - 30 = -10.
    const float current = _startAngle - (FingerAngle() - 180);
    // Driven by speed rather than by setting the angle. The speed comes from the change since the
    // previous step, so _oldAngle must be updated only after this line.
    _wallsRigidBody->SetAngularVelocity(CircularMazeModel::TurnSpeed(_oldAngle, current, Time::kPhysicsStep));
    _oldAngle = current;
}

void CircularMazeControl::SoundTurning() {
    if (_wallsRigidBody && _wallsRigidBody->AngularVelocity() != 0) {
        _dragMazeAS.Start(_dragMazeSFX);
    } else {
        _dragMazeAS.Pause();
    }
}

float CircularMazeControl::FingerAngle() {
    // The game's own camera may have been made after the control.
    if (!_cam) _cam = Camera::Main();
    const Vec2 finger = _cam->ScreenToWorld(Input::PointerPosition());
    // Measured around the walls' own position, so a maze must be set out before this is called.
    // _canMove sees to that for both callers.
    return CircularMazeModel::AngleAround(Vec2(_walls->Position()), finger);
}

void CircularMazeControl::BallExit() {
    ++_exitedBalls;
    FXManager& fx = *FXManager::Get();
    const Vec2 here(GetObject().Position());
    // With three balls, the first two leave the count at 1 and 2 and get only the small effect;
    // the third brings it to 3 and goes on to finish the maze. A ball hides before it reports, so
    // it is counted once.
    if (_exitedBalls < std::ssize(_poolBalls)) {
        fx.ExtendedGameGoodStepFX(here, 1, /*playNarration=*/false, /*playCharacterSFX=*/false, /*force=*/true);
        return;
    }
    fx.ExtendedGameGoodStepFX(here, 1, /*playNarration=*/false, /*playCharacterSFX=*/true, /*force=*/true);
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN,
                                VoiceExpressionManager::CharacterID::VEXIE);
    // Cleared for the next maze, which uses the same pool of balls.
    _exitedBalls = 0;
    // Turning stops before the wait in either routine below, so the old maze cannot be moved
    // during the delay.
    StopMaze();
    if (_iteration < _numIterations) {
        ++_iteration;
        StartRoutine(NewLevel(kNextMazeDelay));
    } else {
        StartRoutine(EndGame());
    }
}

/// Between mazes nothing follows the finger, so the maze must not keep the speed of its last turn.
void CircularMazeControl::StopMaze() {
    _canMove = false;
    if (_wallsRigidBody) _wallsRigidBody->SetAngularVelocity(0);
    _dragMazeAS.Pause();
}

Routine CircularMazeControl::EndGame() {
    _dragMazeAS.Stop();
    // Takes the touch area out of use, if there is one, for the rest of the game.
    if (const Ref<Collider> touchArea = GetComponent<Collider>()) touchArea->SetEnabled(false);
    if (_walls) {
        for (const Ref<Collider>& wall : _walls->GetComponentsInDescendants<Collider>()) wall->SetEnabled(false);
    }
    co_await Seconds(kEndDelay);
    EndMinigame();
}

}  // namespace mimsy
