#include <cmath>
#include <map>

#include "app/tips/HandView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "minigames/circular_maze/CircularMazeBall.h"
#include "minigames/circular_maze/CircularMazeControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "CircularMaze";
/// The finger goes round the maze this far from its centre, over the board.
constexpr float kFingerRadius = 2.6f;
/// In the maze's own measures: the outer wall's outside, and the most that a ball may go past it before the exit has
/// caught it.
constexpr float kOuterWall = 3.34f;
constexpr float kBallRadius = 0.22f;
constexpr float kCaughtWithin = 0.4f;
/// The share of a ball's radius that stays clear of a wall it presses on. The solver lets bodies overlap a little as it
/// pushes them apart; a wall that sweeps a ball before it at full speed may sink deeper, and then through.
constexpr float kLeastKept = 0.75f;

class CircularMazeTest : public ArcadeTest {
protected:
    static Ref<CircularMazeControl> Control() { return Find<CircularMazeControl>(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    static Vec2 Centre() { return Vec2(Control()->Walls()->Position()); }
    static Vec2 FingerAt(float degrees) { return Centre() + Rotated(Vec2(0, kFingerRadius), degrees); }
    static int HiddenBalls() {
        return static_cast<int>(std::ranges::count_if(
            Control()->Balls(), [](const Ref<CircularMazeBall>& ball) { return !ball->GetObject().IsActive(); }));
    }

    void AwaitMaze() {
        Await("a maze to turn", [] { return Control()->CanMove() && Control()->Walls(); });
    }

    /// The finger goes round the maze at this speed (degrees a second, anticlockwise) for so long, and stays down.
    /// Every frame it checks that no ball goes through a wall.
    void Turn(float degreesPerSecond, float seconds) {
        for (int frame = 0; frame < Frames(seconds); ++frame) {
            _fingerAngle += degreesPerSecond * Time::kFrame;
            Glide(PixelAt(FingerAt(_fingerAngle)), 1);
            CheckTheWalls();
        }
    }
    void PutFingerDown() {
        Press(PixelAt(FingerAt(_fingerAngle)));
        Step();
    }

    /// Turns this way and that until the maze is empty and the next one has come, or the game is over.
    void EmptyTheMaze() {
        AwaitMaze();
        PutFingerDown();
        FinishTheMaze();
    }
    /// The same with the finger down already.
    void FinishTheMaze() {
        const int iteration = Control()->Iteration();
        // As a child does: a quarter turn, a look, and sometimes back the other way.
        for (int turn = 0; Control()->CanMove(); ++turn) {
            if (turn > 80) throw std::runtime_error("The maze kept " + std::to_string(10 - HiddenBalls()) + " balls.");
            Turn(turn % 6 < 4 ? -90.0f : 90.0f, 1);
            Turn(0, 0.5f);
        }
        Release();
        EXPECT_EQ(HiddenBalls(), 10) << "every ball is out";
        if (Control()->Iteration() < Control()->NumIterations()) {
            AwaitMaze();
            EXPECT_EQ(Control()->Iteration(), iteration + 1);
            EXPECT_EQ(HiddenBalls(), 0) << "the next maze brings all ten back";
        }
    }

    /// A ball never sinks into a wall by more than a quarter of its radius, nor passes one between two looks: seen from
    /// the maze, which turns under it, the path of its centre from one look to the next crosses no wall. A ball that is
    /// out of the maze is caught at once.
    void CheckTheWalls() {
        const Ref<Body> maze = Control()->WallsBody();
        if (!maze) return;
        const Vec2 centre = Centre();
        const float angle = maze->Angle();
        if (maze != _lookedAt) {
            _lastSeen.clear();
            _walls.clear();
            for (const Ref<Collider>& wall : Control()->Walls()->GetComponentsInDescendants<Collider>()) {
                if (wall->GetObject().Name().starts_with("Wall")) _walls.push_back(wall);
            }
        }
        _lookedAt = maze;
        for (std::size_t index = 0; index < Control()->Balls().size(); ++index) {
            const Ref<CircularMazeBall>& ball = Control()->Balls()[index];
            if (!ball->GetObject().IsActive()) {
                _lastSeen.erase(index);
                continue;
            }
            const Vec2 here = ball->GetComponent<Body>()->Position();
            const float scale = Control()->Walls()->Parent()->LocalScale().x;
            if (Distance(here, centre) > (kOuterWall + kBallRadius + kCaughtWithin) * scale)
                throw std::runtime_error("Ball " + std::to_string(index) + " is out of the maze and not caught.");
            const Vec2 local = Rotated(here - centre, -angle);
            // The walls are where they are drawn, up to a step behind the solver.
            const float drawn = Control()->Walls()->Angle();
            const Vec2 seenHere = centre + Rotated(local, drawn);
            for (const Ref<Collider>& wall : _walls) {
                if (Distance(wall->ClosestPoint(seenHere), seenHere) > kBallRadius * scale * kLeastKept) continue;
                throw std::runtime_error("Ball " + std::to_string(index) + " sank into " + wall->GetObject().Name() +
                                         ".");
            }
            if (const auto seen = _lastSeen.find(index); seen != _lastSeen.end()) {
                ExpectNoWallBetween(centre + Rotated(seen->second, drawn), seenHere, index);
            }
            _lastSeen[index] = local;
        }
    }

    static void ExpectNoWallBetween(Vec2 from, Vec2 to, std::size_t ball) {
        const Vec2 path = to - from;
        const float length = Length(path);
        const Vec2 direction = length > 1e-6f ? path / length : Vec2(1, 0);
        for (const physics::RayHit& hit : physics::CastRayAll(from, direction, length, {.triggers = false})) {
            const std::string& wall = hit.collider->GetObject().Name();
            if (!wall.starts_with("Wall")) continue;
            throw std::runtime_error("Ball " + std::to_string(ball) + " went into " + wall + " at " +
                                     std::to_string(hit.point.x) + ", " + std::to_string(hit.point.y) + ".");
        }
    }

    float _fingerAngle = 90;
    Ref<Body> _lookedAt;
    std::vector<Ref<Collider>> _walls;
    std::map<std::size_t, Vec2> _lastSeen;
};

TEST_F(CircularMazeTest, IsWonFromTheHubMazeAfterMaze) {
    EnterGame(kGame);
    AwaitMaze();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "the hand shows how to turn the maze";
    EXPECT_TRUE(Control()->TurningSound()) << "with the sound on there is a turning sound";
    const int mazes = Control()->NumIterations() + 1;
    EXPECT_GE(mazes, 2);
    for (int maze = 0; maze < mazes; ++maze) EmptyTheMaze();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control()->Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(CircularMazeTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    AwaitMaze();
    EXPECT_FALSE(Control()->TurningSound()) << "while effects are muted there is no source to hold";
    const int mazes = Control()->NumIterations() + 1;
    for (int maze = 0; maze < mazes; ++maze) EmptyTheMaze();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(CircularMazeTest, FollowsTheFingerAcrossStraightDownAndStopsWhenItIsLifted) {
    JumpIntoGame(kGame);
    AwaitMaze();
    const Ref<Body> maze = Control()->WallsBody();
    _fingerAngle = 160;  // low on the left: the finger goes across straight down
    PutFingerDown();
    const float before = maze->Angle();
    Turn(60, 1);
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the hand goes as soon as the finger turns the maze";
    // The finger went 60 degrees anticlockwise as the screen shows it, through straight down.
    EXPECT_NEAR(DeltaAngle(before, maze->Angle()), 60, 4) << "no spin by a whole turn";
    EXPECT_TRUE(Control()->TurningSound()->IsPlaying());

    Turn(2000, 0.5f);
    EXPECT_LE(std::abs(maze->AngularVelocity()), 600.5f) << "a fast swipe turns it no faster than the limit";
    EXPECT_GT(std::abs(maze->AngularVelocity()), 599);

    Release();
    Step(2);
    EXPECT_EQ(maze->AngularVelocity(), 0) << "no spin after the finger is lifted";
    EXPECT_FALSE(Control()->TurningSound()->IsPlaying());
    const float stopped = maze->Angle();
    Step(30);
    EXPECT_EQ(maze->Angle(), stopped);
}

TEST_F(CircularMazeTest, NoBallGoesThroughAWallAtFullSpeedAndEveryBallThatLeavesIsCaught) {
    JumpIntoGame(kGame);
    const int mazes = Control()->NumIterations() + 1;
    for (int maze = 0; maze < mazes; ++maze) {
        AwaitMaze();
        PutFingerDown();
        // Far faster than a maze may turn: it turns at the limit, and changes its way often.
        for (int swing = 0; swing < 12 && Control()->CanMove(); ++swing) {
            Turn(swing % 2 ? 1500.0f : -1500.0f, 0.4f + 0.1f * static_cast<float>(swing % 3));
        }
        // Then on gently, until the last ball is out: the game goes on to the next maze, or ends.
        FinishTheMaze();
    }
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

}  // namespace
