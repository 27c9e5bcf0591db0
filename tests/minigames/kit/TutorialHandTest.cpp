/*
 * Shows a tutorial hand in each of its ways (pointing, stroking, holding) and reads its place from
 * the HandView in the scene. A TutorialHand acts only on the hand that it showed itself: MoveTo
 * and Dismiss do nothing before it is shown or after it is gone. The hands go through a shared
 * HandManager, so other code can take a hand away or show another.
 */
#include "minigames/kit/TutorialHand.h"

#include "app/tips/HandManager.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

class TutorialHandTest : public GameTest {
protected:
    // There must be a hand in the scene when this is called, as the view found is used unchecked.
    static engine::Vec2 HandAt() { return engine::Vec2(Find<HandView>()->GetObject().Position()); }
};

TEST_F(TutorialHandTest, PointsMovesAndGoesOnlyWhileShown) {
    TutorialHand hand;
    hand.MoveTo({1, 1});
    hand.Dismiss();
    Step();
    EXPECT_FALSE(Find<HandView>()) << "moving or dismissing a hand that is not shown shows none";

    hand.PointAt({2, 1});
    Step();
    EXPECT_TRUE(hand.IsShown());
    EXPECT_EQ(HandAt(), engine::Vec2(2, 1));
    hand.MoveTo({-1, 0});
    // No frame is run in between: MoveTo places the hand at once.
    EXPECT_EQ(HandAt(), engine::Vec2(-1, 0));

    hand.Dismiss();
    Step();
    EXPECT_FALSE(hand.IsShown());
    EXPECT_FALSE(Find<HandView>());
    hand.MoveTo({3, 3});
    Step();
    EXPECT_FALSE(Find<HandView>());
}

TEST_F(TutorialHandTest, StrokesFromOnePointToTheOther) {
    TutorialHand hand;
    hand.Stroke({-2, 0}, {2, 0}, 1);
    float least = 10;
    float most = -10;
    // The extremes are gathered over 150 frames, two and a half seconds, because the hand's place
    // at any one moment is not fixed here.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        least = std::min(least, HandAt().x);
        most = std::max(most, HandAt().x);
    }
    EXPECT_TRUE(hand.IsShown());
    EXPECT_NEAR(least, -2, 0.3f);
    EXPECT_NEAR(most, 2, 0.3f);
}

TEST_F(TutorialHandTest, StrokesThroughEveryCornerOfABentWay) {
    TutorialHand hand;
    hand.StrokeThrough({{-2, 0}, {0, 0}, {0, 4}}, 1.5f);
    float nearestCorner = 10;
    float nearestEnd = 10;
    float furthestOff = 0;
    for (int frame = 0; frame < Frames(2); ++frame) {
        Step();
        const engine::Vec2 at = HandAt();
        nearestCorner = std::min(nearestCorner, glm::distance(at, engine::Vec2(0, 0)));
        nearestEnd = std::min(nearestEnd, glm::distance(at, engine::Vec2(0, 4)));
        // Off the two legs: below the first, or beside the second.
        furthestOff = std::max(furthestOff, at.x < 0 ? std::abs(at.y) : std::abs(at.x));
    }
    EXPECT_TRUE(hand.IsShown());
    EXPECT_LT(nearestCorner, 0.1f);
    EXPECT_LT(nearestEnd, 0.1f);
    EXPECT_LT(furthestOff, 0.1f) << "no short cut across the bend";
}

TEST_F(TutorialHandTest, AHoldStaysOnItsSpotUntilDismissed) {
    TutorialHand hand;
    hand.HoldAt({1.5f, -1}, 3);
    // Eight looks, half a second apart, go on past the 3 given to HoldAt, so the hand must stay
    // beyond it.
    for (int frame = 0; frame < Frames(4); frame += Frames(0.5f)) {
        Step(Frames(0.5f));
        ASSERT_TRUE(Find<HandView>());
        EXPECT_EQ(HandAt(), engine::Vec2(1.5f, -1)) << "after frame " << frame;
    }
    hand.Dismiss();
    Step();
    EXPECT_FALSE(Find<HandView>());
}

TEST_F(TutorialHandTest, AHandThatAnotherTookAwayIsNotTakenAgain) {
    TutorialHand mine;
    mine.PointAt({0, 0});
    // The hand is removed behind the back of mine, which has to notice this by itself.
    HandManager::Get()->DestroyHand();
    Step();
    EXPECT_FALSE(mine.IsShown());

    // Someone else shows the hand now; dismissing mine leaves theirs.
    HandManager::Get()->CreateHandClick({1, 1});
    mine.Dismiss();
    Step();
    EXPECT_TRUE(Find<HandView>());
}

}  // namespace
}  // namespace mimsy
