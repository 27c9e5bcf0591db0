/*
 * Opens the popup about one game through the selector's view and checks what it shows, which
 * answer each way out gives, and that it goes away when closed. The two answers only raise
 * counters in the fixture, so a test can tell both which one was called and how often. OpenEntry
 * returns once the popup has stopped moving, which makes it ready for touches.
 */
#include "app/scenes/SceneNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/GameCatalogue.h"
#include "minigames/framework/GameSO.h"
#include "minigames/selector/GameEntryRender.h"
#include "minigames/selector/GameSelectorView.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// The popup about one game, which nothing in the selector opens yet: it is opened here as the selector would.
class GameEntryTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Open(scenes::kGameSelector);
        view = Find<GameSelectorView>();
        // There is no break, so the last game in the catalogue with a mission is taken. A game
        // without missions would leave the row count with nothing to prove.
        for (const Ref<GameSO>& each : games::All()) {
            if (!each->Missions().empty()) game = each;
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the game freely.
        ASSERT_TRUE(game) << "no game has a mission";
    }

    Ref<GameEntryRender> OpenEntry() {
        view->OnClickGameUnit(*game, kColour, *view, [this] { ++closed; }, [this] { ++confirmed; });
        const Ref<GameEntryRender> entry = Find<GameEntryRender>();
        AwaitStill(entry->GetObject());
        return entry;
    }

    static constexpr Color kColour = Color::Hex(0x5CCB5F);
    Ref<GameSelectorView> view;
    Ref<GameSO> game;
    int closed = 0;
    int confirmed = 0;
};

TEST_F(GameEntryTest, ShowsTheGameInItsColourWithARowForEachMission) {
    const Ref<GameEntryRender> entry = OpenEntry();
    EXPECT_EQ(entry->MissionInstances().size(), game->Missions().size());
    EXPECT_EQ(Find("Window/Title/Label")->GetComponent<Text>()->GetText(), game->GameName());
    for (const std::string part : {"Window/Rim", "Window/Title", "Window/Preview"}) {
        EXPECT_EQ(Find(part)->GetComponent<Image>()->Tint(), kColour) << part;
    }
}

TEST_F(GameEntryTest, EachWayOutCallsItsOwnAnswer) {
    struct Case {
        const char* press;
        int closed;
        int confirmed;
    };
    // Cancel and a touch around the window both count as closing, and only Confirm confirms. Both
    // counters are compared each time, so a wrong answer shows up as well as a missing one.
    const Case kCases[] = {{"Window/Cancel", 1, 0}, {"Window/Confirm", 0, 1}, {"", 1, 0}};
    for (const Case& each : kCases) {
        SCOPED_TRACE(*each.press ? each.press : "around it");
        // One fixture serves all the cases, so the counts start again from zero for each.
        closed = confirmed = 0;
        const Ref<GameEntryRender> entry = OpenEntry();
        // Opened a second time, it answers once: the first answers are let go.
        entry->Initialize(*game, kColour, *view, [this] { ++closed; }, [this] { ++confirmed; });
        Tap(*each.press ? PixelOf(*Find(each.press)) : Vec2(20, 20));
        Wait(0.5f);
        EXPECT_EQ(closed, each.closed);
        EXPECT_EQ(confirmed, each.confirmed);
        // The popup is destroyed and a frame is run, so that the next OpenEntry finds its own
        // popup and not this one.
        entry->GetObject().Destroy();
        Step();
    }
}

TEST_F(GameEntryTest, ClosingShrinksItAway) {
    OpenEntry();
    view->OnCloseGameEntry();
    Await("the popup gone", [] { return !Find<GameEntryRender>(); }, Frames(1.5f));
    // Closing through the view is not an answer from the player, so the callback stays uncalled.
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace mimsy
