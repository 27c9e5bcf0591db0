/*
 * Spawns the ways-to-play screen over the selector's scene and presses its buttons, with callbacks
 * that only record what was asked for. A game handed on lands in a list and a request for the
 * selector raises a counter, so no test leaves the scene. The checks therefore cover what was
 * called as well as what must not have been called.
 */
#include "app/cast/CharacterSO.h"
#include "app/popups/PopUpRender.h"
#include "app/scenes/SceneNames.h"
#include "engine/ui/Text.h"
#include "minigames/selector/ArcadeGamesControl.h"
#include "minigames/selector/GameModesControl.h"
#include "minigames/selector/RandomGameView.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// The ways-to-play screen is in no scene of the game: it is held here as a front end would hold it, over the
/// selector's scene, with the selector's friends.
class GameModesTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Open(scenes::kGameSelector);
        modes = Spawn("extends: minigames/selector/game_modes")->GetComponent<GameModesControl>();
        modes->Initialize(
            Find<ArcadeGamesControl>()->Model(), *modes, [this](Ref<GameSO> game) { loaded.push_back(game); },
            [this] { ++selectorsOpened; });
        Step();
    }

    // The title of the popup on show, or an empty text when there is none. One that is already
    // closing counts as none, so a wait for a new popup cannot be met by the old one on its way
    // out.
    static std::string OpenPopupTitle() {
        const Ref<PopUpRender> popup = Find<PopUpRender>();
        if (!popup || popup->IsClosing()) return "";
        return popup->GetObject().FindDescendant("Title")->GetComponentInDescendants<Text>()->GetText();
    }

    Ref<GameModesControl> modes;
    std::vector<Ref<GameSO>> loaded;
    int selectorsOpened = 0;
};

TEST_F(GameModesTest, AchievementsAndTournamentsSayTheyAreComingEveryTime) {
    for (const std::string button : {"Buttons/Achievements", "Buttons/Tournament"}) {
        SCOPED_TRACE(button);
        // The second press shows that the notice is not a one-time thing. Each round ends only
        // when the popup is gone, so the next press meets a free button.
        for (int press = 1; press <= 2; ++press) {
            Tap(*Find(button));
            Await("the popup", [] { return OpenPopupTitle() == "Working on it"; }, Frames(2));
            AwaitStill(Find<PopUpRender>()->GetObject());
            Tap(*Find<PopUpRender>()->GetObject().FindDescendant("Buttons")->Children().at(0));
            Await("the popup to close", [] { return !Find<PopUpRender>(); }, Frames(2));
        }
    }
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(selectorsOpened, 0);
    EXPECT_FALSE(Find<RandomGameView>());
}

TEST_F(GameModesTest, TheSelectorButtonAsksForTheSelector) {
    Tap(*Find("Buttons/Selector"));
    Await("the selector asked for", [&] { return selectorsOpened == 1; }, Frames(1));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(GameModesTest, ARandomGameSpinsOnceHoweverOftenItIsPressed) {
    Tap(*Find("Buttons/Random"));
    const Ref<RandomGameView> popup = AwaitA<RandomGameView>("the random popup", Frames(1));
    // The second press calls the handler directly, so it arrives while the first popup is up,
    // whatever that popup covers on the screen.
    modes->OnClickRandomMode();
    Await("the game handed on", [&] { return !loaded.empty(); }, Frames(15));
    // Waits on after the first answer, so that a second game handed on would still be caught by
    // the comparison below.
    Wait(2);
    EXPECT_EQ(Scenes::FindAll<RandomGameView>().size(), 1u);
    // Exactly one game was handed on, and it is the one that the popup had drawn.
    EXPECT_EQ(loaded, std::vector<Ref<GameSO>>{popup->Game()});
}

}  // namespace
}  // namespace mimsy
