/*
 * Plays the card-matching game as a child would, by comparing the cards on the table with the
 * reference card and tapping. Twin finds the matching card, Pick waits until a card can be seen
 * and tapped, and the PickTwin and PickAnother steps build whole rounds from the two. The tests
 * read the model for rounds and errors, and the scene for the hand that points at the first twin.
 * A card's index holds only for the current round, so it has to be looked up again after each
 * change of cards.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "minigames/find_it/FindItControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

class FindItTest : public ArcadeTest {
protected:
    static FindItControl& Control() { return *Find<FindItControl>(); }
    static const FindItModel& Model() { return Control().Model(); }
    static const FindItCard& Option(int index) { return *Control().View().OptionCards().at(index); }

    static bool LooksTheSame(const FindItCard& a, const FindItCard& b) {
        return a.Face() == b.Face() && a.Eyes() == b.Eyes() && a.Glasses() == b.Glasses() &&
               a.Complement() == b.Complement();
    }

    /// As a child finds it: the one card on the table that shows the reference's face.
    static int Twin() {
        const FindItCard& reference = Control().View().ReferenceCard();
        std::vector<int> twins;
        // All twelve cards are compared, without stopping at the first match, so that a second
        // twin fails the check below. With no match the result is 0, which keeps callers within
        // the table.
        for (int index = 0; index < 12; ++index) {
            if (LooksTheSame(Option(index), reference)) twins.push_back(index);
        }
        EXPECT_EQ(twins.size(), 1);
        return twins.empty() ? 0 : twins.front();
    }
    // A shift of 5 around the twelve cards cannot end on the twin itself: a twin at 9 gives 14 %
    // 12 = 2.
    static int NotTheTwin() { return (Twin() + 5) % 12; }

    /// Once the card has popped up far enough to be seen, and taps are heard.
    void Pick(int index) {
        Await("a card to take the tap",
              [index] { return Control().CanPick() && Option(index).GetObject().LocalScale().x > kShownScale; });
        Tap(Option(index));
    }

    static constexpr float kShownScale = 0.4f;

    void AwaitTaps() {
        Await("the cards to take taps", [] { return Control().CanPick(); });
    }
    void PickTwin() {
        // This wait must come before Twin is worked out, since the wait inside Pick starts only
        // after its index has been chosen, perhaps from the cards of the round before.
        AwaitTaps();
        Pick(Twin());
    }
    void PickAnother() {
        AwaitTaps();
        Pick(NotTheTwin());
    }
    void FindTheTwins(int rounds) {
        for (int round = 0; round < rounds; ++round) PickTwin();
    }
};

TEST_F(FindItTest, IsWonFromTheHubAndLostWithTheSoundOffAfterTwoSlips) {
    EnterGame("Find-it");
    FindTheTwins(5);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Find<ProgressbarRender>()->Value(), 1);
    EXPECT_EQ(Model().ErrorCount(), 0);

    TurnSoundOff();
    Retry();
    PickAnother();
    PickAnother();
    // A slip does not move the round on, so two slips and four twins lead to round 5, and the
    // fifth twin brings the result.
    FindTheTwins(4);
    AwaitTaps();
    EXPECT_EQ(Model().CurrentRound(), 5) << "two slips end nothing before the five rounds are played";
    FindTheTwins(1);
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    BackToHub();
}

TEST_F(FindItTest, ASlipLeavesTheCardsAndTapsDuringAPickGoUnheard) {
    JumpIntoGame("Find-it");
    const int twin = Twin();
    PickAnother();
    // A bare Tap, because Pick would wait until taps are heard again and so miss the moment under
    // test.
    Tap(Option(twin));
    Wait(0.2f);
    EXPECT_EQ(Model().ErrorCount(), 1);
    EXPECT_FALSE(Model().CompletedRound()) << "the tap on the twin came while the slip was being shown";

    Pick(twin);
    EXPECT_TRUE(Model().CompletedRound());
    Await("the next round", [] { return Model().CurrentRound() == 2; });
    // The new cards are still popping in, and the child may already pick.
    ASSERT_TRUE(Control().CanPick());
    Pick(Twin());
    EXPECT_TRUE(Model().CompletedRound());
    EXPECT_EQ(Model().ErrorCount(), 1);
}

TEST_F(FindItTest, TheHandShowsTheFirstTwinUnlessTheChildWasQuicker) {
    JumpIntoGame("Find-it");
    Await("the hand", [] { return bool(Find<HandView>()); });
    EXPECT_EQ(Vec2(Find<HandView>()->GetObject().Position()), Vec2(Option(Twin()).GetObject().Position()));
    PickTwin();
    EXPECT_FALSE(Find<HandView>());

    // A twin among the first cards out, so that it can be seen and picked before the last one is.
    do {
        // The game is entered anew until the twin has an index from 0 to 3.
        LeaveGame();
        JumpIntoGame("Find-it");
    } while (Twin() >= 4);
    // Pick waits for this one card to grow past kShownScale, not for the rest of the table.
    Pick(Twin());
    ASSERT_FALSE(Find<HandView>()) << "picked before the cards were all out";
    // Leaves time for a hand that was merely late to show up.
    Wait(4);
    EXPECT_FALSE(Find<HandView>());
}

}  // namespace
