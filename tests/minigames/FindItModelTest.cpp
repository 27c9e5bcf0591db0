/*
 * Checks a game of finding the one card among twelve that matches a reference, from the deal
 * through the picks to the grade. It also covers a mission that judges the wrong picks and the
 * rings in which a pick spreads over the grid. Dealt makes a model from real card content, and the
 * tests then drive it as play does: PickCard, then CheckWinCondition, then StartNewRound unless
 * the game is won.
 */
#include "minigames/find_it/FindItModel.h"

#include <set>

#include "minigames/find_it/FindItErrorMission.h"
#include "minigames/find_it/FindItView.h"
#include "support/GameTest.h"

using namespace mimsy;
using testing::ElementsAre;
using Card = FindItModel::CardModel;

namespace {

class FindItModelTest : public GameTest {
protected:
    /// A new game dealt from Rosella's faces onto the table's twelve cards.
    static FindItModel Dealt() {
        FindItModel model({engine::Assets::Load<FindItCardSO>("minigames/find_it/rosella")}, 12);
        model.InitializeGame();
        return model;
    }

    // The neighbouring index, wrapping from 11 to 0, is never the reference's, and since a deal
    // holds a single twin, the card there is wrong.
    static int AWrongCard(const FindItModel& model) { return (model.GetReferenceIndex() + 1) % 12; }

    // Compares the four layers directly, so the twins can be counted without relying on the
    // model's own Matches.
    static bool SameLayers(const Card& a, const Card& b) {
        return std::tie(a.FaceType, a.EyesType, a.GlassesType, a.ComplementType) ==
               std::tie(b.FaceType, b.EyesType, b.GlassesType, b.ComplementType);
    }
};

TEST_F(FindItModelTest, EveryDealHasOneTwinOfTheReferenceAndNoOtherCardLikeIt) {
    FindItModel model = Dealt();
    std::set<int> twinPlaces;
    // If all places are equally likely, a given one stays unused through 200 deals with a chance
    // of (11/12)^200, about 3 in 100 million, so the count of twelve below is steady.
    for (int deal = 0; deal < 200; ++deal) {
        ASSERT_EQ(model.Options().size(), 12);
        const auto twins = std::ranges::count_if(model.Options(),
                                                 [&](const Card& card) { return SameLayers(card, model.Reference()); });
        EXPECT_EQ(twins, 1) << "deal " << deal;
        EXPECT_TRUE(model.Options()[model.GetReferenceIndex()].Matches(model.Reference()));
        twinPlaces.insert(model.GetReferenceIndex());
        model.StartNewRound();
    }
    EXPECT_EQ(twinPlaces.size(), 12) << "the twin can lie on any card of the table";
}

TEST_F(FindItModelTest, WrongPicksKeepTheRoundAndItsCardsAndSetTheGrade) {
    for (const auto [errors, grade] :
         {std::pair{0, GameResult::PERFECT}, {1, GameResult::GOOD}, {2, GameResult::BAD}, {5, GameResult::BAD}}) {
        FindItModel model = Dealt();
        int picks = 0;
        // The wrong picks all come first, while round 1 is open. Each right pick then completes a
        // round, and the fifth wins; no round is started after it, so CurrentRound stays at 5.
        while (!model.CheckWinCondition() || !model.CompletedRound()) {
            if (picks++ < errors) {
                // This is a copy, so it still shows the old cards if the pick changes the model's.
                const std::vector<Card> before = model.Options();
                EXPECT_FALSE(model.PickCard(AWrongCard(model)));
                EXPECT_EQ(model.Options(), before);
                EXPECT_EQ(model.CurrentRound(), 1);
                continue;
            }
            EXPECT_TRUE(model.PickCard(model.GetReferenceIndex()));
            if (!model.CheckWinCondition()) model.StartNewRound();
        }
        EXPECT_EQ(model.CurrentRound(), 5);
        EXPECT_EQ(model.ErrorCount(), errors);
        model.EndGame();
        EXPECT_EQ(model.Result(), grade) << errors << " wrong picks";
    }
}

TEST_F(FindItModelTest, APickOffTheTableIsRefusedAndChangesNothing) {
    FindItModel model = Dealt();
    for (const int index : {-1, 12}) {
        EXPECT_THROW(model.PickCard(index), std::out_of_range) << index;
        EXPECT_EQ(model.ErrorCount(), 0);
    }
    EXPECT_NO_THROW(model.PickCard(11)) << "the last card of the four by three";
}

TEST_F(FindItModelTest, TheSharpEyesMissionAllowsSoManyWrongPicks) {
    // One error still counts and two do not. The same mission serves all three cases, and nine
    // completions are more than they can reach.
    AddContent("test/mission", "{class: FindItErrorMission, missionName: test, maxErrors: 1, completionsNeeded: 9}");
    const auto mission = engine::Assets::Load<FindItErrorMission>("test/mission");
    for (const auto [errors, counts] : {std::pair{0, true}, {1, true}, {2, false}}) {
        FindItModel model = Dealt();
        for (int error = 0; error < errors; ++error) model.PickCard(AWrongCard(model));
        EXPECT_EQ(mission->CheckProgress(model), counts) << errors << " wrong picks";
    }
}

TEST_F(FindItModelTest, ThePickWavesOutRingByRingAcrossTheGrid) {
    using Levels = std::vector<std::vector<int>>;
    // From a corner the wave needs five rings to reach the far corner; from the middle of the top row, three.
    EXPECT_EQ(FindItView::WaveFrom(0, 4, 3), (Levels{{0}, {1, 4}, {2, 5, 8}, {3, 6, 9}, {7, 10}, {11}}));
    // Card 5 is in column 1 of row 1. Its farthest cards, 3 and 11, are three steps away, which
    // makes four rings with the pick itself.
    EXPECT_EQ(FindItView::WaveFrom(5, 4, 3).size(), 4);
    // The order is left, right, up, down, and a neighbour beyond the edge is left out, as for card
    // 11 in the last corner.
    EXPECT_THAT(FindItView::GetNeighbors(5, 4, 3), ElementsAre(4, 6, 1, 9));
    EXPECT_THAT(FindItView::GetNeighbors(11, 4, 3), ElementsAre(10, 7));
}

}  // namespace
