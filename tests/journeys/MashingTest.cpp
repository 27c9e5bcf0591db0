#include <map>

#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "drive/Masher.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/storage/Surface.h"
#include "minigames/framework/FullScreenCountDown.h"
#include "minigames/framework/GameControl.h"
#include "minigames/framework/GameSO.h"
#include "support/ArcadeTest.h"
#include "support/ContentLists.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

std::string NameOfParameter(const testing::TestParamInfo<std::string>& info) {
    return content::ParameterName(info.param);
}

/// Every house of the content, whichever is added later.
class MashingTest : public HouseTest, public testing::WithParamInterface<std::string> {
protected:
    /// By GUID. What a character holds is left out, since it goes back to where it last lay.
    static std::map<std::string, Vec2> Places() {
        std::map<std::string, Vec2> places;
        for (const Item& item : engine::Scenes::FindAll<ItemView>()) {
            if (item->PersistencyDisabled() || item->GetComponentInAncestors<IHouseCharacter>()) continue;
            places[item->UniqueSceneGUID()] = Vec2(item->GetObject().Position());
        }
        return places;
    }

    void ExpectEverythingAt(const std::map<std::string, Vec2>& places) const {
        constexpr float kBobbingRange = 0.2f;
        // What floats bobs up to 0.18 above and below the water line, so two looks may find it at both ends.
        constexpr float kFloatingRange = 0.4f;
        for (const auto& [guid, place] : places) {
            const Item item = house->Index().Find(guid);
            ASSERT_TRUE(item);
            const Surface* surface = item->GetItemDropHandler()->CurrentSurface();
            const float range = surface && surface->IsWater ? kFloatingRange : kBobbingRange;
            EXPECT_LT(engine::Distance(Vec2(item->GetObject().Position()), place), range) << item->Label();
        }
    }
};

TEST_P(MashingTest, ThreeWildFingersLeaveAFurnishedHouseInOrder) {
    constexpr int kFramesInEachMode = 600;
    EnterHouse(GetParam());
    // An empty house gets a few things of its own, for the fingers to find.
    if (Records().empty()) {
        PlaceIn(Place("test_table", {-2, -2.5f}), "test_apple", {0, kTableTop});
        PlaceIn(Place("test_basket", {3, -2.5f}), "test_star", {0, 0.3f});
    }
    const auto recordsAtFirst = Records();

    drive::Masher child(*player, 1);
    for (const bool design : {false, true}) {
        SCOPED_TRACE(design ? "designing" : "playing");
        // By the button, so that the drawer and the bin are there to be mashed too.
        if (design != house->IsDesignMode()) Tap(*Find("Hud/EditButton"));
        child.Play(kFramesInEachMode);
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
        AwaitSettled();
        ExpectHouseInOrder();
    }
    EXPECT_NE(Records(), recordsAtFirst) << "nothing was moved";

    const std::size_t saved = Records().size();
    const auto places = Places();
    ComeBack();
    ExpectEverythingAt(places);
    ExpectHouseInOrder();
    EXPECT_EQ(Records().size(), saved);
}

INSTANTIATE_TEST_SUITE_P(Houses, MashingTest, testing::ValuesIn(content::Houses()), NameOfParameter);

/// Every game of the catalogue, whichever is added later.
class GameMashingTest : public ArcadeTest, public testing::WithParamInterface<std::string> {
protected:
    bool IsPlayingIt() const {
        const Ref<GameControlBase> game = Find<GameControlBase>();
        return game && game->GameData()->GameName() == GetParam() && !player->IsLoading();
    }
};

TEST_P(GameMashingTest, ThreeWildFingersPlayWithoutAFault) {
    constexpr int kRounds = 3;
    constexpr int kFramesInEachRound = 600;
    JumpIntoGame(GetParam());
    // Else its fingers might never find the button that starts a game with a countdown.
    if (Find<FullScreenCountDown>()) PressPlay();

    drive::Masher child(*player, 1);
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        child.Play(kFramesInEachRound);
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
        // A result screen's buttons may lead out of it.
        if (!IsPlayingIt()) JumpIntoGame(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameMashingTest, testing::ValuesIn(content::Games()), NameOfParameter);

/// The canvas arcade, whose friends, games, wheel and popup the fingers find.
class SelectorMashingTest : public ArcadeTest {};

TEST_F(SelectorMashingTest, ThreeWildFingersChooseWithoutAFault) {
    constexpr int kRounds = 3;
    constexpr int kFramesInEachRound = 600;
    drive::Masher child(*player, 1);
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // A game tile, the wheel or the way back leads out of it: each round begins in it again.
        if (!SceneControl::Instance()) Boot();
        player->Open(scenes::kGameSelector);
        AwaitScene(scenes::kGameSelector);
        child.Play(kFramesInEachRound);
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace mimsy
