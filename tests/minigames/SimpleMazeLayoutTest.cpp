/*
 * Checks a maze from its data up to its walls: the two lists of flags, the JSON they are written
 * to and read from, the wall objects that MazeCreator builds, and the names under which mazes are
 * saved. A layout reaches the creator as a text asset, made from the maze's JSON, and the walls
 * are then compared with the flags they came from. Two mazes of three by two recur, a closed one
 * and the partly open one from Fenced, and with them the counts of 17 walls and 6 openings. One
 * test stands apart and checks the arithmetic that keeps an anchor near the ball.
 */
#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/core/RunOptions.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextInput.h"
#include "minigames/simple_maze/Maze.h"
#include "minigames/simple_maze/MazeCreator.h"
#include "minigames/simple_maze/MazeLine.h"
#include "minigames/simple_maze/SimpleMazeModel.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// A maze of three by two, every wall open but those round it and the one between the two bottom right cells.
Maze Fenced() {
    Maze maze(3, 2);
    // Row 1 is the one inner row; rows 0 and 2 are the bottom and the top and stay closed.
    for (int x = 0; x < 3; ++x) maze.SetHorizontal(x, 1, false);
    // Columns 0 and 3 are the sides and stay closed. The loops open 3 + 4 walls, and the line
    // after them closes one again, which leaves six open.
    for (int x = 1; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) maze.SetVertical(x, y, false);
    }
    maze.SetVertical(2, 0, true);
    return maze;
}

class SimpleMazeLayoutTest : public GameTest {
protected:
    /// A maze creator as the game's template makes it, at the scale of one.
    Ref<MazeCreator> SpawnCreator() {
        return Spawn("{MazeCreator: {linePrefab: minigames/simple_maze/line, mazeAnchor: .}}")
            ->GetComponent<MazeCreator>();
    }
    // Wraps the JSON in a YAML text block and loads it as an asset. The counter gives each maze of
    // a test its own path, so that a second one is not taken for the first.
    Ref<TextAsset> AddMaze(const Maze& maze) {
        std::string text;
        // Lines of a YAML block have to be indented, so two spaces follow each line break. Without
        // them, a line of JSON that begins in the first column would end the block.
        for (const char c : maze.ToJson()) text += c == '\n' ? std::string("\n  ") : std::string(1, c);
        AddContent("tests/maze_" + std::to_string(++_mazes), "class: TextAsset\ntext: |\n  " + text + "\n");
        return Assets::Load<TextAsset>("tests/maze_" + std::to_string(_mazes));
    }
    static std::filesystem::path DataFolder() { return RunOptions::Current().dataFolder; }

    int _mazes = 0;
};

TEST_F(SimpleMazeLayoutTest, WallsAreKeptRowByRowFromTheBottomAndANewMazeHasThemAll) {
    Maze maze(3, 2);
    // Lying walls come 3 to a row in 3 rows, upright ones 4 to a row in 2 rows.
    EXPECT_EQ(maze.horizontals.size(), 9u);
    EXPECT_EQ(maze.verticals.size(), 8u);
    EXPECT_TRUE(std::ranges::all_of(maze.horizontals, [](bool wall) { return wall; }));
    EXPECT_TRUE(std::ranges::all_of(maze.verticals, [](bool wall) { return wall; }));
    maze.SetHorizontal(2, 1, false);
    maze.SetVertical(3, 1, false);
    // A wall's place in its list is x plus y times the row length, which is 3 for lying walls and
    // 4 for upright ones: places 5 and 7 here.
    EXPECT_FALSE(maze.horizontals[2 + 1 * 3]);
    EXPECT_FALSE(maze.verticals[3 + 1 * 4]);
    EXPECT_FALSE(maze.GetHorizontal(2, 1));
    EXPECT_TRUE(maze.GetHorizontal(1, 2)) << "the top line is row 2";
    // Place 3 + 0 * 3 = 3 exists in the list, as the wall (0, 1), so the check has to be on x
    // itself and not on the place.
    EXPECT_THROW(maze.GetHorizontal(3, 0), std::out_of_range);
    EXPECT_THROW(maze.GetVertical(0, 2), std::out_of_range);
}

TEST_F(SimpleMazeLayoutTest, ALayoutFileListsItsMembersInOrderAndOneThatDoesNotFitItsSizeIsRefused) {
    const std::string json = Fenced().ToJson();
    std::vector<std::size_t> places;
    for (const char* member : {"\"width\"", "\"height\"", "\"startX\"", "\"startY\"", "\"endX\"", "\"endY\"",
                               "\"horizontals\"", "\"verticals\""}) {
        places.push_back(json.find(member));
        EXPECT_NE(places.back(), std::string::npos) << member;
    }
    EXPECT_TRUE(std::ranges::is_sorted(places));
    EXPECT_NE(json.find('\n'), std::string::npos) << "pretty-printed, for authors to read";
    const std::optional<Maze> read = Maze::FromJson(json, "fenced");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->verticals, Fenced().verticals);
    EXPECT_EQ(read->horizontals, Fenced().horizontals);

    // A maze of three by two needs 9 and 8 flags; this one brings 1 and 0.
    EXPECT_FALSE(Maze::FromJson(R"({"width": 3, "height": 2, "horizontals": [true], "verticals": []})", "short"));
    EXPECT_FALSE(Maze::FromJson("{not json", "broken"));
    EXPECT_EQ(TakeProblems().size(), 2u) << "each refusal is logged";
}

TEST_F(SimpleMazeLayoutTest, EveryWallStandsOnItsGridLineAndDistanceOneClosesEveryCell) {
    const Ref<MazeCreator> creator = SpawnCreator();
    creator->LoadMaze(AddMaze(Maze(3, 2)));
    const std::vector<Ref<MazeLine>> lines = creator->Lines();
    ASSERT_EQ(lines.size(), 17u);
    // Upright lines at x = c - 0.5 for c of 0 to 3, lying ones at y = r - 1 for r of 0 to 2.
    for (const Ref<MazeLine>& line : lines) {
        const Vec3 at = line->GetObject().LocalPosition();
        if (line->Vertical()) {
            EXPECT_FLOAT_EQ(at.x, static_cast<float>(line->X()) - 0.5f) << line->GetObject().Name();
            EXPECT_FLOAT_EQ(at.y, static_cast<float>(line->Y()) - 0.5f) << line->GetObject().Name();
            EXPECT_FLOAT_EQ(line->GetObject().LocalAngle(), 0);
        } else {
            EXPECT_FLOAT_EQ(at.x, static_cast<float>(line->X())) << line->GetObject().Name();
            EXPECT_FLOAT_EQ(at.y, static_cast<float>(line->Y()) - 1) << line->GetObject().Name();
            // A quarter turn either way lays the wall flat, so the sign is left open.
            EXPECT_NEAR(std::abs(line->GetObject().LocalAngle()), 90, 0.01f);
        }
    }
    // From the middle of every cell, every way out meets a solid wall within the cell.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            // The middle of cell (0, 0) is (0, -0.5), between the upright lines at -0.5 and 0.5
            // and the lying ones at -1 and 0.
            const Vec2 middle(static_cast<float>(x), static_cast<float>(y) - 0.5f);
            for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Normalized(Vec2(1, 1)),
                                    Normalized(Vec2(-1, 1)), Normalized(Vec2(1, -1)), Normalized(Vec2(-1, -1))}) {
                // A wall is 0.5 away straight ahead and a corner about 0.707 away on the slant, so
                // 0.75 reaches both and ends well before the far wall of the next cell. Triggers
                // are left out because the collider of an open wall is one and must not count as
                // closed.
                const auto hit = physics::CastRay(middle, way, 0.75f, {.triggers = false});
                EXPECT_TRUE(hit) << "cell " << x << ", " << y << " is open towards " << way.x << ", " << way.y;
            }
        }
    }
}

TEST_F(SimpleMazeLayoutTest, AnOpenWallKeepsItsObjectHiddenAndStopsNothing) {
    const Ref<MazeCreator> creator = SpawnCreator();
    creator->LoadMaze(AddMaze(Fenced()));
    int open = 0;
    for (const Ref<MazeLine>& line : creator->Lines()) {
        const bool present = line->Vertical() ? Fenced().GetVertical(line->X(), line->Y())
                                              : Fenced().GetHorizontal(line->X(), line->Y());
        EXPECT_EQ(line->IsShown(), present);
        EXPECT_EQ(line->IsSolid(), present);
        // An open wall keeps its place in Lines and its collider, which as a trigger blocks
        // nothing.
        EXPECT_EQ(line->GetComponent<BoxCollider>()->IsTrigger(), !present);
        open += present ? 0 : 1;
    }
    EXPECT_EQ(open, 6);
    // Building again replaces the walls, and a maze that cannot be read builds none.
    creator->LoadMaze(AddMaze(Maze(3, 2)));
    Step();
    // 17 and not 34, so the walls of the first maze are gone.
    EXPECT_EQ(creator->Lines().size(), 17u);
    // A width alone is no layout. Its refusal logs one problem, and the 17 walls that stood before
    // are removed all the same.
    AddContent("tests/broken_maze", "class: TextAsset\ntext: '{\"width\": 2}'\n");
    creator->LoadMaze(Assets::Load<TextAsset>("tests/broken_maze"));
    Step();
    EXPECT_TRUE(creator->Lines().empty());
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(SimpleMazeLayoutTest, TheAnchorGoesTowardsTheFingerWithinItsBounds) {
    // The anchor lies on the line from the ball to the finger, its distance from the ball held
    // between least and most.
    struct Case {
        Vec2 finger;
        float least, most;
        Vec2 anchor;
    };
    const Vec2 ball(1, 1);
    // A finger at (4, 1) is 3 away from the ball and is cut to 1.1, giving (2.1, 1). One at (1,
    // 1.5) is 0.5 away: kept when least is 0, pushed out to (1, 2) when it is 1. A finger right on
    // the ball gives no direction, so the anchor stays there in spite of least. The finger (-2,
    // -3) is exactly 5 away and kept, while (4, 5), also 5 away, is cut to 1 and gives (1.6, 1.8).
    for (const auto& [finger, least, most, anchor] :
         {Case{{4, 1}, 0, 1.1f, {2.1f, 1}}, Case{{1, 1.5f}, 0, 1.1f, {1, 1.5f}}, Case{{1, 1.5f}, 1, 2, {1, 2}},
          Case{{1, 1}, 1, 2, {1, 1}}, Case{{-2, -3}, 0, 5, {-2, -3}}, Case{{4, 5}, 0, 1, {1.6f, 1.8f}}}) {
        const Vec2 got = SimpleMazeModel::AnchorFor(ball, finger, least, most);
        EXPECT_NEAR(got.x, anchor.x, 1e-4f) << finger.x << ", " << finger.y;
        EXPECT_NEAR(got.y, anchor.y, 1e-4f) << finger.x << ", " << finger.y;
    }
}

TEST_F(SimpleMazeLayoutTest, ANameWithASeparatorOrAStepUpIsRefusedForSavingAndLoading) {
    for (const std::string name : {"snake", "my-maze_2", "maze.v2"}) EXPECT_TRUE(Maze::IsValidName(name)) << name;
    // Both kinds of slash are refused, and so are a colon, a leading dot and two dots in a row,
    // even where the name would not leave the folder, as with "a..b".
    for (const std::string name :
         {"", "..", "../escape", "../../etc/passwd", "a/b", "a\\b", "/tmp/maze", ".hidden", "up..", "a..b", "C:maze"}) {
        EXPECT_FALSE(Maze::IsValidName(name)) << name;
    }
    // A file beside the maze folder, that a step up would reach.
    files::Replace(DataFolder() / "Resources" / "escape.json", Maze(2, 2).ToJson());
    EXPECT_FALSE(Maze::Load("../escape"));
    // From Resources/Maze, one step up leads to the file just written and two steps up to
    // escape.json in the data folder itself.
    EXPECT_FALSE(Fenced().Save("../escape"));
    EXPECT_FALSE(Fenced().Save("../../escape"));
    // A save that got through would have left the fenced maze here, whose width is 3.
    EXPECT_EQ(Maze::FromJson(files::Read(DataFolder() / "Resources" / "escape.json"), "escape")->width, 2)
        << "nothing was written outside the maze folder";
    EXPECT_FALSE(files::IsFile(DataFolder() / "escape.json"));
    EXPECT_EQ(Use<Preferences>().GetString(Maze::kPreviousMazeKey), "") << "a refused name is not remembered";
    // One for the load and one for each of the two saves; IsValidName itself logs nothing.
    EXPECT_EQ(TakeProblems().size(), 3u);
}

TEST_F(SimpleMazeLayoutTest, AMazeIsLoadedFromTheFileThatWasSavedAndAMissingOneIsReported) {
    ASSERT_TRUE(Fenced().Save("fenced"));
    EXPECT_TRUE(files::IsFile(Maze::SavePath() / "fenced.json"));
    EXPECT_EQ(Maze::SavePath(), DataFolder() / "Resources" / "Maze");
    const std::optional<Maze> read = Maze::Load("fenced");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->verticals, Fenced().verticals);
    EXPECT_EQ(Use<Preferences>().GetString(Maze::kPreviousMazeKey), "fenced");
    // The game holds a packaged maze named snake too: the editor reads the file on disk, not that one.
    ASSERT_TRUE(Maze(2, 1).Save("snake"));
    EXPECT_EQ(Maze::Load("snake")->width, 2);

    EXPECT_FALSE(Maze::Load("nowhere"));
    const std::vector<std::string> problems = TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    // The report gives the name as it was asked for, without folder or extension.
    EXPECT_THAT(problems[0], testing::HasSubstr("File <nowhere> not found."));
    // A load that fails leaves the remembered name as it was.
    EXPECT_EQ(Use<Preferences>().GetString(Maze::kPreviousMazeKey), "snake");
}

}  // namespace
}  // namespace mimsy
