/*
 * Plays the pairs game by tapping cards and compares what is open on the table with the state of
 * the model. The model tells the tests which cards belong together, so they can find or miss a
 * pair on purpose. WaitForDeal has to come before the first Turn, also after a retry, since cards
 * are still moving until then.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "minigames/memory/MemoryControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

class MemoryTest : public ArcadeTest {
protected:
    // Looked up at each call, so no test holds on to a model across a retry.
    static MemoryModel& Model() { return Find<MemoryControl>()->Model(); }
    static MemoryCardView& Card(int index) { return Find<MemoryControl>()->View().Card(index); }

    void WaitForDeal() {
        Await("the deal", [] {
            for (int index = 0; index < 2 * Model().PairCount(); ++index) {
                const Object& card = Card(index).GetObject();
                // A card counts as dealt at full size and at rest. With 8 pairs the loop checks
                // cards 0 to 15.
                if (card.LocalScale().x != 1 || !IsStill(card)) return false;
            }
            return true;
        });
    }

    /// And waits until it has flipped, if it does.
    void Turn(int index) {
        Tap(Card(index));
        AwaitStill(Card(index).GetObject());
    }

    void FindAllPairs() {
        for (const auto [first, second] : Model().GetIndexOfPairs()) {
            Turn(first);
            Turn(second);
        }
    }

    static std::vector<int> OpenCards() {
        std::vector<int> open;
        for (int index = 0; index < 2 * Model().PairCount(); ++index) {
            if (Card(index).IsFaceShown()) open.push_back(index);
        }
        return open;
    }
};

TEST_F(MemoryTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame("Memory");
    WaitForDeal();
    EXPECT_EQ(Model().GetIndexOfPairs().size(), 8) << "a pair for each of eight friends";
    FindAllPairs();
    Await("the progress bar to fill", [] { return Find<ProgressbarRender>()->Value() == 1; });
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    TurnSoundOff();
    Retry();
    WaitForDeal();
    EXPECT_THAT(OpenCards(), testing::IsEmpty());
    FindAllPairs();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(MemoryTest, AMismatchTurnsBackByItselfOrAtTheNextTap) {
    JumpIntoGame("Memory");
    WaitForDeal();
    const auto pairs = Model().GetIndexOfPairs();
    // One card from each of two different pairs, so together they are sure to be a mismatch.
    const int one = pairs[0].first;
    const int other = pairs[1].first;

    Turn(one);
    // A second tap on the open card must neither close it nor count as the second choice.
    Turn(one);
    Turn(other);
    EXPECT_THAT(OpenCards(), testing::ElementsAre(one, other));
    Await("the mismatch to turn back by itself", [] { return OpenCards().empty(); }, Frames(1.2f));

    Turn(one);
    Turn(other);
    // This tap does two things: it turns the open mismatch back at once and opens the card as the
    // first of a new choice.
    Turn(one);
    // Longer than a mismatch stays open, which this one must not do.
    Wait(1.5f);
    EXPECT_THAT(OpenCards(), testing::ElementsAre(one));
    EXPECT_EQ(Model().FirstCardIndex(), one);
}

TEST_F(MemoryTest, TheHandPointsAtTheSiblingUntilAPairIsFound) {
    JumpIntoGame("Memory");
    WaitForDeal();
    const auto [first, sibling] = Model().GetIndexOfPairs().back();

    Turn(first);
    // Compared without depth, as the hand may be drawn in front of the card.
    EXPECT_EQ(Vec2(Find<HandView>()->GetObject().Position()), Vec2(Card(sibling).GetObject().Position()));
    Turn(sibling);
    EXPECT_FALSE(Find<HandView>());

    for (const int index : {first, sibling}) AwaitStill(Card(index).GetObject());
    // Tapping a card of a found pair must change nothing: both stay open and no new choice begins.
    Turn(first);
    EXPECT_THAT(OpenCards(), testing::ElementsAre(first, sibling));
    EXPECT_EQ(Model().State(), MemoryModel::GameState::NO_CHOICE);
}

}  // namespace
