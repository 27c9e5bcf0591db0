/*
 * Drives the maze editor the way a player would, with taps, glides and typed keys, then reads the
 * outcome from MazeCreator, the wall objects, the files in the data folder and the stored
 * preference. World points go through the camera to window pixels, so a press lands on the very
 * wall or spot that a test names. The switch, the files and the preference are set before the
 * editor opens, since what it shows at first depends on them.
 */
#include "engine/core/RunOptions.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextInput.h"
#include "minigames/simple_maze/Maze.h"
#include "minigames/simple_maze/MazeCreator.h"
#include "minigames/simple_maze/MazeLine.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr auto kEditor = "Maze Editor";
/// A new maze of the editor's own size, six by four: every line of its grid.
constexpr std::size_t kAllWalls = 6 * 5 + 4 * 7;

class SimpleMazeEditorTest : public GameTest {
protected:
    // The switch goes into the options before Restart, so that the new run starts with it. Files
    // and preferences written before this call are still there afterwards, which the test of the
    // stored maze relies on.
    void OpenEditor(bool editorSwitch = true) {
        options.editor = editorSwitch;
        Restart();
        Open(kEditor);
    }
    static Ref<MazeCreator> Creator() { return Find<MazeCreator>(); }
    static Ref<MazeLine> Wall(const std::string& name) { return Find(name)->GetComponent<MazeLine>(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    // Measures along the wall's own y axis, with 0 at its middle, so the same numbers fit upright
    // and lying walls.
    static Vec2 PixelOfEnd(const MazeLine& line, float along) {
        return PixelAt(line.GetObject().PointToWorld(Vec2(0, along)));
    }
    void TypeName(const std::string& name) {
        const Ref<TextInput> input = Find<TextInput>();
        Tap(*input);
        // Clears a name that the editor has put there itself, such as that of the maze opened
        // last, which would otherwise mix with the typed one.
        input->SetText("");
        InputFeed::Text(name);
        Step();
        // Return goes down and up in separate frames, so that the press and the release are each
        // seen.
        InputFeed::Key("Return", true);
        Step();
        InputFeed::Key("Return", false);
        Step();
    }
    static std::filesystem::path DataFolder() { return RunOptions::Current().dataFolder; }
};

TEST_F(SimpleMazeEditorTest, AFingerDrawnAcrossWallsOpensEachOnceAndTheSavedMazeLoadsBackFromItsFile) {
    OpenEditor();
    ASSERT_EQ(Creator()->Lines().size(), kAllWalls) << "with nothing before, a closed maze of the editor's size";
    const Ref<MazeLine> first = Wall("UprightWall 3 1");
    const Ref<MazeLine> second = Wall("UprightWall 4 1");
    // Along the first wall from end to end, then across the cell to the next.
    Press(PixelOfEnd(*first, -0.3f));
    Glide(PixelOfEnd(*first, 0.3f), 10);
    EXPECT_FALSE(first->IsShown()) << "a wall is opened once, however long the finger stays on it";
    Glide(PixelOfEnd(*second, 0), 20);
    Release();
    Step();
    EXPECT_FALSE(second->IsShown());
    EXPECT_FALSE(Creator()->GetMaze().GetVertical(3, 1));
    EXPECT_FALSE(Creator()->GetMaze().GetVertical(4, 1));
    EXPECT_TRUE(Creator()->GetMaze().GetVertical(5, 1));

    TypeName("meadow");
    Tap(*Find("Tools/Save"));
    ASSERT_TRUE(files::IsFile(Maze::SavePath() / "meadow.json"));
    // Empty brings the walls back, so the openings seen after Load can come only from the file.
    Tap(*Find("Tools/Empty"));
    Step();
    // Looked up by name again, since building a maze anew replaces its wall objects and the two
    // found above may be gone.
    EXPECT_TRUE(Wall("UprightWall 3 1")->IsShown());
    Tap(*Find("Tools/Load"));
    Step();
    EXPECT_FALSE(Wall("UprightWall 3 1")->IsShown()) << "the maze comes back from the file it was saved in";
    EXPECT_FALSE(Wall("UprightWall 4 1")->IsShown());
    EXPECT_EQ(Use<Preferences>().GetString(Maze::kPreviousMazeKey), "meadow");
}

TEST_F(SimpleMazeEditorTest, TheStartAndTheFinishArePlacedWhereTheFingerPresses) {
    OpenEditor();
    Tap(*Find("Tools/Start"));
    // The maze's x is the parent's x plus 3 and its y the parent's y plus 1.5, so (-1, 0.5)
    // becomes (2, 2) and the later (3, -1.5) becomes (6, 0).
    Tap(PixelAt(Creator()->MazeParent()->PointToWorld(Vec2(-1, 0.5f))));
    EXPECT_NEAR(Creator()->GetMaze().startX, 2, 0.02f);
    EXPECT_NEAR(Creator()->GetMaze().startY, 2, 0.02f);
    Tap(*Find("Tools/End"));
    Tap(PixelAt(Creator()->MazeParent()->PointToWorld(Vec2(3, -1.5f))));
    EXPECT_NEAR(Creator()->GetMaze().endX, 6, 0.02f);
    EXPECT_NEAR(Creator()->GetMaze().endY, 0, 0.02f);
    // The finish object stands half a unit above the pressed point: a press at y -1.5 puts it at
    // -1.
    const Vec2 finish = Creator()->MazeParent()->PointToLocal(Vec2(Creator()->End()->Position()));
    EXPECT_NEAR(finish.x, 3, 0.05f);
    EXPECT_NEAR(finish.y, -1, 0.05f);
    EXPECT_TRUE(Wall("UprightWall 3 1")->IsShown()) << "placing draws no walls";
}

TEST_F(SimpleMazeEditorTest, ATypedNameThatLeavesTheMazeFolderIsRefused) {
    OpenEditor();
    // The last name would stay below the maze folder, yet it is refused as well, because it holds
    // a separator.
    for (const std::string name : {"../outside", "../../outside", "..", "deep/inside"}) {
        TypeName(name);
        Tap(*Find("Tools/Save"));
        // TakeProblems empties the log, so Save and Load are each held to one problem of their
        // own.
        EXPECT_EQ(TakeProblems().size(), 1u) << name;
        Tap(*Find("Tools/Load"));
        EXPECT_EQ(TakeProblems().size(), 1u) << name;
    }
    // The one JSON file that may lie here is preferences.json.
    for (const auto& file : files::ListFiles(DataFolder())) {
        EXPECT_EQ(file.extension() == ".json" && file.stem() != "preferences", false) << file;
    }
    EXPECT_EQ(Use<Preferences>().GetString(Maze::kPreviousMazeKey), "");
}

TEST_F(SimpleMazeEditorTest, TheStoredPreviousMazeIsOpenedOnlyWhenItsNameStaysInTheMazeFolder) {
    // Seen from the maze folder, "../secret" is this file. Its maze would give 2 * 3 + 2 * 3 = 12
    // lines, so a count of 30 + 28 = 58 shows that it was not opened.
    files::Replace(DataFolder() / "Resources" / "secret.json", Maze(2, 2).ToJson());
    Use<Preferences>().SetString(Maze::kPreviousMazeKey, "../secret");
    OpenEditor();
    EXPECT_EQ(Creator()->Lines().size(), kAllWalls) << "a new maze in place of one outside the folder";
    EXPECT_EQ(Find<TextInput>()->GetText(), "");

    ASSERT_TRUE(Maze(3, 2).Save("little"));
    Use<Preferences>().SetString(Maze::kPreviousMazeKey, "little");
    Open(kEditor);
    // Three by two makes 3 * 3 lying and 4 * 2 upright walls.
    EXPECT_EQ(Creator()->Lines().size(), 17u) << "the maze that was open last";
    EXPECT_EQ(Find<TextInput>()->GetText(), "little");
}

TEST_F(SimpleMazeEditorTest, WithoutTheEditorSwitchTheEditorStaysShutAndWritesNothing) {
    OpenEditor(/*editorSwitch=*/false);
    EXPECT_FALSE(Creator()->IsEditing());
    EXPECT_FALSE(Find("Tools/Save")) << "its interface is hidden";
    // With no buttons to tap, the methods are called directly: they have to refuse by themselves,
    // before even the folder is made.
    Creator()->Save();
    Creator()->OpenFolder();
    EXPECT_FALSE(files::IsFolder(Maze::SavePath()));
}

}  // namespace
}  // namespace mimsy
