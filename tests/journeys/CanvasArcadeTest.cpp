/*
 * Walks through the canvas arcade, where choosing a friend fills a panel with game tiles, and a
 * tile or the random popup loads a game. The tests note the expected game while the selector is
 * still there, then compare it with the data of the game control that comes up. Log lines show how
 * often a question or an interstitial came, which exposes a second load that the final scene would
 * hide. Some presses are made by calling the handlers directly, to check the guards behind the
 * screen as well.
 */
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "engine/ui/SnapList.h"
#include "minigames/framework/GameControl.h"
#include "minigames/framework/GameManager.h"
#include "minigames/framework/GameSO.h"
#include "minigames/selector/ArcadeGamesControl.h"
#include "minigames/selector/GameSelectorControl.h"
#include "minigames/selector/GameSelectorUnitRender.h"
#include "minigames/selector/GameSelectorView.h"
#include "minigames/selector/GaneSelectorCharacterUnitRender.h"
#include "minigames/selector/RandomGameEntryView.h"
#include "minigames/selector/RandomGameView.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

/// The canvas arcade, where the mini-game scene leads when no game was chosen.
class CanvasArcadeTest : public ArcadeTest {
protected:
    void EnterSelector() {
        // Booting only when nothing runs yet lets a test visit the hub first and keep the settings
        // made there.
        if (!SceneControl::Instance()) Boot();
        player->Open(scenes::kGameSelector);
        AwaitScene(scenes::kGameSelector);
    }

    static Ref<GameSelectorControl> Selector() { return Find<GameSelectorControl>(); }
    static std::vector<Ref<GameSelectorUnitRender>> Tiles() { return Scenes::FindAll<GameSelectorUnitRender>(); }
    /// By the name on its tile, "Mimsy".
    static Ref<CharacterSO> Friend(std::string name) {
        // The name is a copy, so it can be lowered in place: "Mimsy" loads cast/mimsy/character.
        // The unsigned char parameter matters because std::tolower is undefined for negative
        // values.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        return Assets::Load<CharacterSO>("cast/" + name + "/character");
    }
    static Ref<GaneSelectorCharacterUnitRender> TileOf(const std::string& name) {
        return Find("Friends/" + name)->GetComponent<GaneSelectorCharacterUnitRender>();
    }
    // The order of the tiles is kept, so comparing with the model's list checks the order as well
    // as the games.
    static std::vector<Ref<GameSO>> GamesOnTiles() {
        std::vector<Ref<GameSO>> shown;
        for (const Ref<GameSelectorUnitRender>& tile : Tiles()) shown.push_back(tile->Game());
        return shown;
    }

    /// Taps a friend by name and waits until its tiles have popped in.
    void ChooseFriend(const std::string& name) {
        Tap(*TileOf(name));
        Await("the friend's games", [&] {
            // The friend may be shown before the tiles exist, and the tiles before they have
            // stopped moving, so all three are awaited. The test for empty must precede back().
            return Selector()->CharacterShown() == Friend(name) && !Tiles().empty() &&
                   IsStill(Tiles().back()->GetObject());
        });
    }

    int TimesLogged(std::string_view text) {
        // A line counts once, however often the text occurs in it.
        return static_cast<int>(std::ranges::count_if(
            Logged(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(CanvasArcadeTest, AGameIsEnteredFromItsFriendsTile) {
    EnterSelector();
    ChooseFriend("Vexie");
    EXPECT_EQ(GamesOnTiles(), Find<ArcadeGamesControl>()->Model().GamesOf(Friend("Vexie")));
    // The game is noted before the tap, since the tile goes away with its scene.
    const Ref<GameSO> chosen = Tiles().at(0)->Game();
    Tap(*Tiles().at(0));
    WaitForPlay();
    EXPECT_EQ(Find<GameControlBase>()->GameData(), chosen);

    // Asked first, then the interstitial, then the load.
    const std::vector<std::string> lines = Logged();
    // Both searches run over the one copy of the log, so the iterators they return can be compared
    // to tell which line came first.
    const auto at = [&](std::string_view text) {
        return std::ranges::find_if(lines, [text](const auto& line) { return line.find(text) != std::string::npos; });
    };
    ASSERT_NE(at("You want to enter to this game"), lines.end());
    EXPECT_LT(at("You want to enter to this game"), at("Played Interstitial in Arcade."));
}

TEST_F(CanvasArcadeTest, TheRandomPopupEntersTheGameItStopsOnWithTheSoundOff) {
    // By the hub's settings, which mute the effects for every scene after.
    EnterHub();
    TurnSoundOff();
    EnterSelector();
    Tap(*Find("Selector/Lucky"));
    const Ref<RandomGameView> popup = AwaitA<RandomGameView>("the random popup");
    // The game is already drawn when the popup opens, and the spin only has to stop on it.
    const Ref<GameSO> drawn = popup->Game();
    ASSERT_TRUE(drawn);
    Await("the spin", [&] { return popup->IsSpinning(); });
    Await("the load", [&] { return player->IsLoading(); }, Frames(15));
    const auto& entries = popup->Entries();
    // This is read as soon as loading starts, while the popup and its entries are still there.
    EXPECT_EQ(entries.at(static_cast<std::size_t>(popup->ScrollSnap()->SelectedPanel()))->Game(), drawn);
    WaitForPlay();
    EXPECT_EQ(Find<GameControlBase>()->GameData(), drawn);
}

TEST_F(CanvasArcadeTest, AFriendPickedWhileThePanelOpensIsTheOneShown) {
    EnterSelector();
    Tap(*TileOf("Mimsy"));
    // The panel takes a second to open: the second friend comes in the middle of it.
    Wait(0.4f);
    // Nobody is shown yet, which proves that the second tap really falls within the opening.
    ASSERT_FALSE(Selector()->CharacterShown());
    Tap(*TileOf("Hopsy"));
    Await("the panel's games", [&] { return !Tiles().empty(); });
    // The extra second gives a late filling for the first friend time to show up, if one were
    // still pending.
    Wait(1);
    EXPECT_EQ(Selector()->CharacterShown(), Friend("Hopsy"));
    EXPECT_EQ(GamesOnTiles(), Find<ArcadeGamesControl>()->Model().GamesOf(Friend("Hopsy")));
    EXPECT_TRUE(TileOf("Hopsy")->IsSelected());
    EXPECT_FALSE(TileOf("Mimsy")->IsSelected());

    // The first friend can be had again.
    ChooseFriend("Mimsy");
    EXPECT_TRUE(TileOf("Mimsy")->IsSelected());
    EXPECT_FALSE(TileOf("Hopsy")->IsSelected());
}

TEST_F(CanvasArcadeTest, OnceAGameIsChosenNothingElseLoads) {
    EnterSelector();
    ChooseFriend("Mimsy");
    ASSERT_GE(Tiles().size(), 2u);
    const Ref<GameSO> chosen = Tiles().at(0)->Game();
    // The pixels are taken before the first tap, so the later taps land where these widgets stood,
    // whatever the screen shows by then.
    const std::vector<Vec2> others{PixelOf(*Tiles().at(1)), PixelOf(*Find("Selector/Lucky")), PixelOf(*Find("Back")),
                                   PixelOf(*TileOf("Vexie"))};
    Tap(*Tiles().at(0));
    Tap(*Tiles().at(0));
    for (const Vec2& other : others) Tap(other);
    // And past the screen, as a press already under way would come.
    Find<ArcadeGamesControl>()->LoadGame(Tiles().at(1)->Game());
    // Direct calls bypass whatever blocks input on the screen, so the selector itself has to
    // refuse them.
    Selector()->OnClickGame(Tiles().at(1)->Game());
    Selector()->OnClickRandomMode();
    WaitForPlay();
    // Long enough for another load to have begun, had any press started one.
    Wait(3);
    EXPECT_EQ(Find<GameControlBase>()->GameData(), chosen);
    // The counts catch a repeated request for the same game, which the check of the game data
    // could not tell apart.
    EXPECT_EQ(TimesLogged("Played Interstitial in Arcade."), 1);
    EXPECT_EQ(TimesLogged("You want to enter to this game"), 1);
}

TEST_F(CanvasArcadeTest, TheRandomPopupTakesEveryPressWhileItRunsAndLoadsOnce) {
    EnterSelector();
    ChooseFriend("Mimsy");
    // The tile's pixel and game are kept from before the popup, to press what then lies behind it.
    const Vec2 tile = PixelOf(*Tiles().at(0));
    const Ref<GameSO> behind = Tiles().at(0)->Game();
    Tap(*Find("Selector/Lucky"));
    const Ref<GameSO> drawn = AwaitA<RandomGameView>("the random popup")->Game();
    Tap(*Find("Selector/Lucky"));
    Tap(tile);
    Selector()->OnClickRandomMode();
    Selector()->OnClickGame(behind);
    Await("the load", [&] { return player->IsLoading(); }, Frames(15));
    // Counted when loading starts, before the scene is gone: the further presses on the random
    // button must not have stacked a second popup.
    EXPECT_EQ(Scenes::FindAll<RandomGameView>().size(), 1u);
    WaitForPlay();
    Wait(3);
    EXPECT_EQ(Find<GameControlBase>()->GameData(), drawn);
    EXPECT_EQ(TimesLogged("Played Interstitial in Arcade."), 1);
    // A press on a tile logs this question, so zero means that neither the tap nor the direct call
    // reached the game behind the popup.
    EXPECT_EQ(TimesLogged("You want to enter to this game"), 0);
}

TEST_F(CanvasArcadeTest, TheWayBackLeadsToWhereThePlayerCameFrom) {
    EnterSelector();
    // The selector was opened directly, so the hub is put on the stack by hand as the scene for
    // the back button to return to.
    SceneControl::Instance()->SceneStack().Push(scenes::kHub);
    Tap(*Find("Back"));
    AwaitScene(scenes::kHub);
}

}  // namespace
