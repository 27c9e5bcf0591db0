/*
 * Checks two pieces of logic that need no running game: quarter turns of puzzle tiles, and fitting
 * a picture to a frame's proportions by adding bars. Scrambles run under fixed seeds, so a failure
 * can be repeated. The picture tests paint picture and bars in different colours and look at the
 * pixels on both sides of each border.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "minigames/kit/FramedPicture.h"
#include "minigames/puzzle_rotation/TileTurns.h"

namespace mimsy {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Pixel;

TEST(PuzzleRotationRules, AScrambleTurnsTheFirstTileAndAtLeastAsManyAsAsked) {
    // Asking for 5 wrong tiles out of 3 gives 3, and asking for 0 still gives 1, because the first
    // tile is turned in any case.
    for (const auto [tiles, minWrong, least] : {std::tuple{6, 2, 2}, {2, 2, 2}, {4, 4, 4}, {3, 5, 3}, {9, 0, 1}}) {
        for (int seed = 0; seed < 50; ++seed) {
            engine::Random::Seed(seed);
            TileTurns turns;
            turns.Scramble(tiles, minWrong);
            int wrong = 0;
            for (int index = 0; index < tiles; ++index) {
                EXPECT_GE(turns.At(index), 0);
                EXPECT_LE(turns.At(index), 3);
                wrong += turns.At(index) != 0;
            }
            EXPECT_NE(turns.At(0), 0) << tiles << " tiles, seed " << seed;
            EXPECT_EQ(turns.Wrong(), wrong);
            EXPECT_GE(wrong, least) << tiles << " tiles, at least " << minWrong;
        }
    }
    TileTurns turns;
    EXPECT_THROW(turns.Scramble(1, 2), std::invalid_argument);
}

TEST(PuzzleRotationRules, EachTurnIsAQuarterAndCountsTilesAwayFromUpright) {
    engine::Random::Seed(3);
    TileTurns turns;
    turns.Scramble(4, 2);
    while (turns.At(1) != 0) turns.Turn(1);
    // Tile 1 is upright by now, so this counts only the others. Its turns then go 1, 2, 3, 0: the
    // first adds one to the count, and the fourth takes it away.
    const int wrong = turns.Wrong();
    for (const auto [answer, away] : {std::pair{1, 1}, {2, 1}, {3, 1}, {0, 0}}) {
        turns.Turn(1);
        EXPECT_EQ(turns.At(1), answer);
        EXPECT_EQ(turns.Wrong(), wrong + away);
    }
    EXPECT_THROW(turns.Turn(4), std::out_of_range);
}

TEST(FramedPicture, ANarrowOrWidePictureGetsBarsOfTheFillOnTwoSides) {
    const Pixel ink = Pixel::From(Color(0, 0, 1, 1));
    const Color yellow(1, 0.92156863f, 0.015686275f, 1);
    const Pixel bar = Pixel::From(yellow);

    const Bitmap nearly(30, 20, ink);
    EXPECT_EQ(FitToFrame(nearly, 1.52f, yellow), nearly) << "within 0.05 of the frame";

    // A height of 20 at 1.5 needs a width of 30, so the 20 spare columns become 10 on each side.
    const Bitmap narrow = FitToFrame(Bitmap(10, 20, ink), 1.5f, yellow);
    ASSERT_EQ(narrow.Width(), 30);
    ASSERT_EQ(narrow.Height(), 20);
    for (const auto [x, pixel] : {std::pair{0, bar}, {9, bar}, {10, ink}, {19, ink}, {20, bar}, {29, bar}}) {
        EXPECT_EQ(narrow.At(x, 5), pixel) << "column " << x;
    }

    // A width of 30 at 1.5 needs a height of 20. Of the 15 spare rows 7 come before the picture,
    // which fills rows 7 to 11, and 8 after it.
    const Bitmap wide = FitToFrame(Bitmap(30, 5, ink), 1.5f, yellow);
    ASSERT_EQ(wide.Width(), 30);
    ASSERT_EQ(wide.Height(), 20);
    for (const auto [y, pixel] : {std::pair{0, bar}, {6, bar}, {7, ink}, {11, ink}, {12, bar}, {19, bar}}) {
        EXPECT_EQ(wide.At(4, y), pixel) << "row " << y;
    }

    // Widening 9 columns to 20 leaves 11 to fill, which cannot be halved; column 19 is the last of
    // them.
    const Bitmap odd = FitToFrame(Bitmap(9, 20, ink), 1.0f, yellow);
    EXPECT_EQ(odd.At(19, 0), bar) << "the odd column is bar too, never left unpainted";
}

}  // namespace
}  // namespace mimsy
