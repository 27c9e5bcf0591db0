#include <deque>
#include <map>

#include "app/tips/HandView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "minigames/simple_maze/MazeBall.h"
#include "minigames/simple_maze/MazeCreator.h"
#include "minigames/simple_maze/MazeLine.h"
#include "minigames/simple_maze/SimpleMazeControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "SimpleMaze";
constexpr int kMazes = 4;
/// The ball counts as in a cell once it is this close to its middle, in the world.
constexpr float kArrived = 0.3f;
/// The share of the ball's radius that always stays clear of a solid wall: the solver lets a body sink in a little
/// as it pushes it back out, never more.
constexpr float kLeastKept = 0.7f;

struct Cell {
    int x = 0, y = 0;
    auto operator<=>(const Cell&) const = default;
};

class SimpleMazeTest : public ArcadeTest {
protected:
    static Ref<SimpleMazeControl> Control() { return Find<SimpleMazeControl>(); }
    static Ref<MazeCreator> Creator() { return Control()->Creator(); }
    static const Maze& Built() { return Creator()->GetMaze(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    static Vec2 BallAt() { return Control()->Ball()->GetComponent<Body>()->Position(); }

    /// The middle of a cell in the world: cells lie between the upright walls and between the lying ones.
    static Vec2 Middle(Cell cell) {
        const Maze& maze = Built();
        const Vec2 local(static_cast<float>(cell.x) + 1 - static_cast<float>(maze.width / 2),
                         static_cast<float>(cell.y) + 0.5f - static_cast<float>(maze.height / 2));
        return Creator()->MazeParent()->PointToWorld(local);
    }
    static Cell CellAt(Vec2 world) {
        const Maze& maze = Built();
        const Vec2 local = Creator()->MazeParent()->PointToLocal(world);
        return {static_cast<int>(std::floor(local.x - 0.5f + static_cast<float>(maze.width / 2))),
                static_cast<int>(std::floor(local.y + static_cast<float>(maze.height / 2)))};
    }

    /// The cells from the ball's to the finish's, through open walls only.
    static std::vector<Cell> WayOut() {
        const Maze& maze = Built();
        const Cell from = CellAt(BallAt());
        const Cell to = CellAt(Vec2(Control()->Finish()->Position()));
        std::map<Cell, Cell> cameFrom{{from, from}};
        std::deque<Cell> queue{from};
        while (!queue.empty()) {
            const Cell cell = queue.front();
            queue.pop_front();
            const auto [x, y] = cell;
            std::vector<Cell> next;
            if (x > 0 && !maze.GetVertical(x, y)) next.push_back({x - 1, y});
            if (x < maze.width - 1 && !maze.GetVertical(x + 1, y)) next.push_back({x + 1, y});
            if (y > 0 && !maze.GetHorizontal(x, y)) next.push_back({x, y - 1});
            if (y < maze.height - 1 && !maze.GetHorizontal(x, y + 1)) next.push_back({x, y + 1});
            for (const Cell other : next) {
                if (cameFrom.emplace(other, cell).second) queue.push_back(other);
            }
        }
        if (!cameFrom.contains(to)) throw std::runtime_error("The maze has no way to its finish.");
        std::vector<Cell> way;
        for (Cell cell = to; cell != from; cell = cameFrom[cell]) way.insert(way.begin(), cell);
        return way;
    }

    void AwaitMaze() {
        Await("a maze to play", [] { return Control() && Control()->IsPlaying(); });
    }

    /// As a child does: the finger goes down on the ball and leads it from cell to cell, waiting for it at each.
    void LeadTheBallOut() {
        AwaitMaze();
        Press(PixelAt(BallAt()));
        Step();
        for (const Cell cell : WayOut()) {
            Glide(PixelAt(Middle(cell)), 12);
            for (int frame = 0; Distance(BallAt(), Middle(cell)) > kArrived; ++frame) {
                if (!Control()->IsPlaying()) break;  // the finish took it
                if (frame > Frames(6)) throw std::runtime_error("The ball stuck on its way to a cell.");
                Step();
                CheckTheWalls();
            }
        }
        Await("the ball at the finish", [] { return !Control()->IsPlaying(); });
        Release();
    }

    /// No solid wall comes closer to the ball's middle than most of its radius.
    void CheckTheWalls() {
        if (!Control()->Ball()->IsActive()) return;
        const Vec2 ball = BallAt();
        const float radius = Control()->Ball()->GetComponent<CircleCollider>()->Radius();
        for (const Ref<MazeLine>& line : Creator()->Lines()) {
            if (!line->IsSolid()) continue;
            const Ref<BoxCollider> wall = line->GetComponent<BoxCollider>();
            if (Distance(wall->ClosestPoint(ball), ball) < radius * kLeastKept)
                throw std::runtime_error("The ball sank into " + line->GetObject().Name() + ".");
        }
    }

    static void StoreTurn(int turn) { Use<Preferences>().SetInt(SimpleMazeControl::kCurrentMazeKey, turn); }
    static int StoredTurn() { return Use<Preferences>().GetInt(SimpleMazeControl::kCurrentMazeKey); }
};

TEST_F(SimpleMazeTest, IsWonFromTheHubByLeadingTheBallToTheFinish) {
    EnterGame(kGame);
    AwaitMaze();
    EXPECT_EQ(Control()->CurrentMazeId(), 0) << "a first game plays the first maze";
    Await("the hand showing the pull", [] { return static_cast<bool>(Find<HandView>()); });
    EXPECT_FALSE(Control()->IsSpringOn()) << "the ball waits for a finger";
    EXPECT_TRUE(Find<MazeBall>()->RollingSound()) << "with the sound on there is a rolling sound";
    LeadTheBallOut();
    EXPECT_FALSE(Control()->Ball()->IsActive()) << "the finish takes the ball";
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control()->Model().Result(), GameResult::PERFECT);
    EXPECT_EQ(Use<Preferences>().GetInt("CompletedLevel0"), 1);
    EXPECT_EQ(StoredTurn(), 1) << "the next game plays the next maze";
    BackToHub();
}

TEST_F(SimpleMazeTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    AwaitMaze();
    EXPECT_FALSE(Find<MazeBall>()->RollingSound()) << "while effects are muted there is no source to hold";
    LeadTheBallOut();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(SimpleMazeTest, EveryMazeIsPlayedInTurnAndAStoredTurnOutOfRangeIsTheFirst) {
    struct Case {
        int stored, played, next;
    };
    EnterHub();
    for (const auto [stored, played, next] : {Case{1, 1, 2}, Case{2, 2, 3}, Case{3, 3, 0}, Case{kMazes, 0, 1},
                                              Case{99, 0, 1}, Case{-1, 0, 1}, Case{-7, 0, 1}}) {
        StoreTurn(stored);
        JumpIntoGame(kGame);
        AwaitMaze();
        EXPECT_EQ(Control()->CurrentMazeId(), played) << "stored " << stored;
        LeadTheBallOut();
        EXPECT_EQ(WaitForResult(), Outcome::Victory) << "stored " << stored;
        EXPECT_EQ(StoredTurn(), next) << "stored " << stored;
        BackToHub();
    }
}

TEST_F(SimpleMazeTest, TheFirstTouchTakesTheHandAndSwitchesTheSpringOnAndALiftedFingerLeavesTheAnchor) {
    JumpIntoGame(kGame);
    AwaitMaze();
    Await("the hand showing the pull", [] { return static_cast<bool>(Find<HandView>()); });
    const Vec2 start = BallAt();
    // Straight down from the start, through the wall below it, far beyond the spring's reach.
    Press(PixelAt(start));
    Step();
    EXPECT_TRUE(Control()->IsSpringOn());
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the hand goes at the first touch";
    Glide(PixelAt(start + Vec2(0, -5)), 30);
    Step(Frames(1));
    const Vec2 anchor(Control()->Anchor()->Position());
    EXPECT_NEAR(Distance(anchor, BallAt()), 1.1f, 0.05f) << "the anchor keeps within the spring's reach";
    EXPECT_EQ(CellAt(BallAt()), CellAt(start)) << "the wall holds the ball in its cell";
    Release();
    Step(Frames(1));
    EXPECT_EQ(Vec2(Control()->Anchor()->Position()), anchor) << "the anchor stays where the finger left it";
    EXPECT_TRUE(Control()->IsSpringOn()) << "and the spring stays on";
    EXPECT_TRUE(Control()->IsPlaying());
}

TEST_F(SimpleMazeTest, TheBallSlidesAlongAWallAndOutOfACornerInsteadOfSticking) {
    // The first maze's first row runs right from the start; its end turns down. A finger held low and to the right
    // pulls the ball against the wall below it the whole way, as a small child's finger does.
    StoreTurn(0);
    JumpIntoGame(kGame);
    AwaitMaze();
    const Vec2 start = BallAt();
    Press(PixelAt(start));
    Step();
    const Cell corner{Built().width - 1, CellAt(start).y};
    Glide(PixelAt(Middle(corner) + Vec2(0.6f, -0.6f)), 40);
    for (int frame = 0; CellAt(BallAt()) != corner; ++frame) {
        if (frame > Frames(6)) FAIL() << "the ball stuck on the way along the wall";
        Step();
        CheckTheWalls();
    }
    // From the corner the way goes down: the finger goes on down, and the ball follows it out.
    Glide(PixelAt(Middle({corner.x, corner.y - 1})), 20);
    Await("the ball out of the corner", [&] { return CellAt(BallAt()).y < corner.y; }, Frames(6));
    Release();
}

TEST_F(SimpleMazeTest, EveryWallOfTheMazeStandsWhereItsLayoutSays) {
    JumpIntoGame(kGame);
    AwaitMaze();
    const Maze& maze = Built();
    const std::vector<Ref<MazeLine>> lines = Creator()->Lines();
    ASSERT_EQ(std::ssize(lines), maze.width * (maze.height + 1) + maze.height * (maze.width + 1));
    for (const Ref<MazeLine>& line : lines) {
        const bool present =
            line->Vertical() ? maze.GetVertical(line->X(), line->Y()) : maze.GetHorizontal(line->X(), line->Y());
        EXPECT_EQ(line->IsShown(), present) << line->GetObject().Name();
        EXPECT_EQ(line->IsSolid(), present) << line->GetObject().Name() << ": an open wall stops nothing";
    }
}

}  // namespace
