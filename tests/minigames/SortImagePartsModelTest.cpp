/*
 * Tests the strip puzzle's model: which rounds are accepted, how a puzzle starts, how a strip
 * moves and which slot a dropped one takes. A strip has the slot it belongs in as RealPosition and
 * the slot it stands in as CurrentPosition, and the puzzle is solved once the two agree for every
 * strip. CreatePuzzle shuffles at random, so the test of moves first brings the strips into a
 * known order with Arrange and then reads the outcome as letters with Order.
 */
#include "minigames/sort_strips/SortImagePartsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/data/Node.h"
#include "minigames/sort_strips/SortImagePartsPiece.h"
#include "minigames/sort_strips/SortImagePartsView.h"

using namespace engine;
using namespace mimsy;

namespace {

using Level = SortImagePartsModel::SortImagePartsLevelData;

// Does not validate, so that rounds which Validate refuses can be built here too.
SortImagePartsModel ModelOf(std::vector<Level> levels) {
    SortImagePartsModel model;
    model.SetLevelData(std::move(levels));
    return model;
}

/// The strips, by the slot that each stands in, as letters: "BCAD" has strip 1 in slot 0.
std::string Order(const SortImagePartsModel& model) {
    // A slot that no strip holds keeps its question mark.
    std::string order(model.CurrentPuzzle().size(), '?');
    for (const SortImagePartsModel::SortImagePuzzlePieceModel& piece : model.CurrentPuzzle())
        order.at(static_cast<std::size_t>(piece.CurrentPosition)) = static_cast<char>('A' + piece.RealPosition);
    return order;
}

/// Drags strips, found by letter, until they stand as `start` says.
void Arrange(SortImagePartsModel& model, std::string_view start) {
    // Slots are filled from the left, and one that is set stays set: the strip for the next slot
    // comes from further right and pushes only those between. From DCBA to BCAD the steps are
    // BDCA, BCDA, BCAD.
    for (std::size_t slot = 0; slot < start.size(); ++slot)
        model.ChangePiecePosition(start[slot] - 'A', static_cast<int>(slot));
    ASSERT_EQ(Order(model), start);
}

TEST(SortImagePartsModelTest, NoRoundStartsSolved) {
    for (int strips = SortImagePartsModel::kFewestStrips; strips <= SortImagePartsModel::kMostStrips; ++strips) {
        // With all numbers alike, only the positions can tell that a round is unsolved.
        SortImagePartsModel model = ModelOf({{.Numbers = std::vector<int>(static_cast<std::size_t>(strips), 7)}});
        // A plain shuffle of two strips would come out solved about every other time, so a missing
        // guard would show within a few seeds.
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            Random::Seed(seed);
            model.CreatePuzzle(0);
            ASSERT_FALSE(model.CheckWinCondition()) << strips << " strips, seed " << seed;
            std::vector<int> slots;
            for (const auto& piece : model.CurrentPuzzle()) slots.push_back(piece.CurrentPosition);
            std::ranges::sort(slots);
            std::vector<int> all(static_cast<std::size_t>(strips));
            std::iota(all.begin(), all.end(), 0);
            ASSERT_EQ(slots, all) << "every slot holds one strip";
        }
    }
}

TEST(SortImagePartsModelTest, OnlyRoundsThatCanStartUnsolvedAreAccepted) {
    EXPECT_THROW(ModelOf({}).Validate(), ContentError);
    EXPECT_THROW(ModelOf({{.Numbers = {1}}}).Validate(), ContentError) << "one strip is always in place";
    // One bad round is enough to refuse the whole set.
    EXPECT_THROW(ModelOf({{.Numbers = {1, 2}}, {.Numbers = {}}}).Validate(), ContentError);
    // Eleven numbers are one too many; the next line shows that two and ten are still accepted.
    EXPECT_THROW(ModelOf({{.Numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}).Validate(), ContentError);
    EXPECT_NO_THROW(ModelOf({{.Numbers = {1, 2}}, {.Numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}).Validate());
}

TEST(SortImagePartsModelTest, EachRoundTakesItsNumbersAndLaterOnesTheLast) {
    SortImagePartsModel model = ModelOf({{.Numbers = {4, 5}}, {.Numbers = {1, 2, 3}}});
    EXPECT_EQ(model.GetLevelNumbers(0), (std::vector<int>{4, 5}));
    EXPECT_EQ(model.GetLevelNumbers(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model.GetLevelNumbers(2), (std::vector<int>{1, 2, 3}));
    model.CreatePuzzle(2);
    ASSERT_EQ(model.CurrentPuzzle().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The list itself stays in the solved order; shuffling changes CurrentPosition alone.
        EXPECT_EQ(model.CurrentPuzzle()[static_cast<std::size_t>(i)].Number, i + 1);
        EXPECT_EQ(model.CurrentPuzzle()[static_cast<std::size_t>(i)].RealPosition, i);
    }
}

TEST(SortImagePartsModelTest, AMovedStripIsTakenOutAndPutInWhileTheOthersCloseUp) {
    struct Case {
        std::string_view start;
        char strip;
        int slot;
        std::string_view after;
    };
    for (const auto& [start, strip, slot, after] : std::vector<Case>{
             {"ABCD", 'A', 2, "BCAD"},  // right: those between step left
             {"ABCD", 'D', 0, "DABC"},  // left: those between step right
             {"BCAD", 'A', 0, "ABCD"},
             {"ABCD", 'B', 1, "ABCD"},   // its own slot
             {"BACD", 'A', -1, "BACD"},  // off either end, nothing moves
             {"BACD", 'A', 4, "BACD"},
         }) {
        SortImagePartsModel model = ModelOf({{.Numbers = {1, 2, 3, 4}}});
        model.CreatePuzzle(0);
        Arrange(model, start);
        // Moving A to slot 2 of ABCD takes it out, which leaves BCD, and puts it back in third
        // place: BCAD. The slot is thus counted in the finished row. A slot outside 0 to 3 is
        // refused and not drawn to the nearest end.
        model.ChangePiecePosition(strip - 'A', slot);
        EXPECT_EQ(Order(model), after) << strip << " to " << slot << " in " << start;
        EXPECT_EQ(model.CheckWinCondition(), after == "ABCD");
        if (slot >= 0 && slot < 4) EXPECT_EQ(model.GetPieceModelByPosition(slot)->RealPosition, strip - 'A');
    }
    EXPECT_FALSE(ModelOf({{.Numbers = {1, 2}}}).GetPieceModelByPosition(0)) << "before any puzzle";
}

TEST(SortImagePartsModelTest, AStripLetGoHalfwayTakesTheEvenSlot) {
    struct Case {
        float offset;
        int slice, slot;
    };
    // The distance is first rounded to whole strips, a half going to the even number, and only
    // then added to the slot. From slot 3, 1.5 to the left counts as 2 and gives slot 1; rounding
    // the sum of 1.5 instead would give 2.
    for (const auto [offset, slice, slot] : std::vector<Case>{
             {0.5f, 0, 0}, {1.5f, 0, 2}, {-0.5f, 0, 0}, {-1.5f, 3, 1}, {0.49f, 2, 2}, {0.51f, 2, 3}, {-2.2f, 2, 0}}) {
        EXPECT_EQ(SortImagePartsPiece::TargetSlot(offset * 1.6f, 1.6f, slice), slot) << offset << " from " << slice;
    }
}

}  // namespace
