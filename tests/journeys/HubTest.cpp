/*
 * Checks the ways from the hub into a game: character tiles, the host's podium, the roulette and
 * the selector, plus the toys, which must load nothing. Much of it is about timing, pressing
 * things while tiles arrive, while the wheel turns or after a game is chosen, and then checking
 * that only one choice took effect. GameManager::gameData holds the chosen game, and the loaded
 * control's GameData is compared with it or with the catalogue.
 */
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "engine/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/framework/GameCatalogue.h"
#include "minigames/framework/GameControl.h"
#include "minigames/framework/GameManager.h"
#include "minigames/hub/ArcadeGamesGameButton.h"
#include "minigames/hub/ArcadeGamesScreenController.h"
#include "minigames/selector/GameSelectorUnitRender.h"
#include "support/ArcadeTest.h"
#include "support/ContentLists.h"

using namespace engine;
using namespace mimsy;

namespace {

class HubTest : public ArcadeTest {
protected:
    static std::vector<Ref<ArcadeGamesGameButton>> Tiles() { return Scenes::FindAll<ArcadeGamesGameButton>(); }
};

/// Every game of the catalogue, whichever is added later.
class EveryGameTest : public ArcadeTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryGameTest, IsEnteredFromTheHubAndLeftWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(GetParam());
    EXPECT_EQ(Find<GameControlBase>()->GameData(), games::Named(GetParam()));
    // A game that has run for a while is left, not one that has only just begun.
    Wait(1);
    LeaveGame();
}

// Makes one test for each game name. GoogleTest accepts only letters, digits and underscores in a
// test's name, so names with spaces go through ParameterName.
INSTANTIATE_TEST_SUITE_P(Games, EveryGameTest, testing::ValuesIn(content::Games()),
                         [](const auto& info) { return content::ParameterName(info.param); });

TEST_F(HubTest, EveryCharacterFillsItsPlacesHoweverFastTheyArePressed) {
    EnterHub();
    // A character brings out three tiles, or fewer when the catalogue is smaller: with two games,
    // two are expected.
    const std::size_t places = std::min<std::size_t>(3, games::All().size());
    for (const Ref<CharacterSO>& character : Assets::WithLabel<CharacterSO>("CharacterSO")) {
        Tap(*Find("Cast/Hopsy"));
        // Pressed again while the tiles of the first are still coming.
        Wait(0.35f);
        // at(0) throws if no tile has come yet, so this moment must fall after the first tile
        // appears and before it can be pressed.
        EXPECT_FALSE(Tiles().at(0)->IsPressable());
        ChooseCharacter(character->characterName);
        EXPECT_EQ(Tiles().size(), places) << character->characterName;
    }
}

TEST_F(HubTest, TheHostBringsOutItsOwnGames) {
    EnterHub();
    Tap(*Find("Podium"));
    Await("the host's tiles", [] { return !Tiles().empty(); });
}

TEST_F(HubTest, TheRouletteIgnoresPressesAndLoadsWhatItShowsLast) {
    EnterHub();
    TurnSoundOff();
    ChooseCharacter("Mimsy");
    Tap(*Find("Lucky"));
    AwaitNoObject("Town");

    // Past the cover too, as a press that was already under way would come.
    Tap(*Tiles().at(0));
    Tiles().at(0)->OnButtonClick();
    Find<ArcadeGamesScreenController>()->OnClickRouletteButton();
    // The wheel turns for a while whatever is pressed meanwhile.
    Wait(3);
    EXPECT_FALSE(player->IsLoading());

    Await("the roulette's choice", [&] { return player->IsLoading(); });
    // Read as soon as loading begins, while the wheel is still in the scene; once the game has
    // replaced the hub there is no picture left to look up.
    const Ref<Sprite> shown = Find("Wheel/Picture")->GetComponent<SpriteRenderer>()->Sprite();
    WaitForPlay();
    EXPECT_EQ(GameManager::gameData->RouletteArtwork(), shown);
}

TEST_F(HubTest, NothingElseLoadsOnceAGameIsChosen) {
    EnterHub();
    ChooseCharacter("Mimsy");
    // The pixels are taken before the first tap, since these objects may be gone or covered
    // afterwards. The second tile has to exist, or at(1) throws.
    const std::vector<Vec2> others{PixelOf(*Tiles().at(1)), PixelOf(*Find("Town")), PixelOf(*Find("Lucky"))};
    Tap(*Tiles().at(0));
    Step();
    // Kept as the reference for the end of the test: if a later tap had changed the choice, the
    // loaded game would differ from it.
    const Ref<GameSO> chosen = GameManager::gameData;
    ASSERT_TRUE(chosen);
    for (const Vec2& other : others) Tap(other);
    WaitForPlay();
    // Long enough for another load to have begun, had any press started one.
    Wait(3);
    ASSERT_TRUE(Find<GameControlBase>());
    EXPECT_EQ(Find<GameControlBase>()->GameData(), chosen);
}

TEST_F(HubTest, TheGameSceneWithoutAGameLeadsToTheSelector) {
    Boot();
    // Opens the game scene straight after booting, with no game chosen on the way.
    player->Open(scenes::kMinigame);
    AwaitScene(scenes::kGameSelector);
    Tap(*Find("Friends/Vexie"));
    // Looks the tile up at each call, because it does not exist until the friend's games come out;
    // the wait tests it for null before asking whether it is still.
    const auto tile = [] { return Find<GameSelectorUnitRender>(); };
    Await("the friend's games", [&] { return tile() && IsStill(tile()->GetObject()); });
    Tap(*tile());
    WaitForPlay();
}

TEST_F(HubTest, TheToysAnswerATouchAndLoadNothing) {
    EnterHub();
    const std::pair<std::string, std::string> kToys[] = {
        {"Toys/Balloons", "Bob"}, {"Toys/Teddy", "Hop"}, {"Toys/Gift", "Jiggle"}, {"Toys/Drum", "Beat"}};
    for (const auto& [toy, state] : kToys) {
        SCOPED_TRACE(toy);
        const Ref<Animator> animator = Find(toy)->GetComponent<Animator>();
        // The resting state is read before the tap rather than written into the list, so each toy
        // only has to return to wherever it began.
        const std::string resting = animator->StateName();
        Tap(*Find(toy));
        Await("the toy's answer", [&] { return animator->StateName() == state; }, Frames(0.1f));
        Await("the toy at rest again", [&] { return animator->StateName() == resting; });
    }
    EXPECT_FALSE(SceneControl::Instance()->IsLoading());
}

}  // namespace
