/*
 * Plays the game of finding the picture that does not belong, from the hub or by jumping in, and
 * checks the grid, the taps and the turn of the collections. Each round goes through WaitForGrid,
 * since taps are refused while an answer is handled or buttons are still moving, and then taps the
 * view's intruder. Three right taps win. The expected pictures come from the model's current
 * collection, so the grid check works for whichever collection has its turn.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ButtonRender.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "minigames/intruder/IntruderControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Intruder";
const std::string kCollectionKey(IntruderModel::kCollectionIndexKey);

class IntruderTest : public ArcadeTest {
protected:
    static IntruderControl& Game() { return *Find<IntruderControl>(); }
    static IntruderView& View() { return Game().View(); }
    static const std::vector<Ref<ButtonRender>>& Buttons() { return View().Buttons(); }
    static Ref<Sprite> PictureOn(const ButtonRender& button) { return IntruderView::PictureOf(button)->GetSprite(); }

    /// Until every button of a new grid is in place and takes taps.
    void WaitForGrid() {
        Await("a grid that takes taps", [] {
            // Guards the rest: without a control Game() cannot be used, and with no buttons all_of
            // would be true at once.
            if (!Find<IntruderControl>() || Game().IsAnswering() || Buttons().empty()) return false;
            return std::ranges::all_of(Buttons(), [](const Ref<ButtonRender>& button) {
                return button->GetObject().LocalScale().x == 1 && IsStill(button->GetObject());
            });
        });
    }

    /// The grid's own pictures are its collection's first ones in their order, and the intruder stands among them,
    /// never last, with a picture from elsewhere.
    static void ExpectAFairGrid() {
        const Ref<ButtonRender> intruder = View().IntruderItem();
        ASSERT_TRUE(intruder);
        EXPECT_EQ(Buttons().size(), 9u) << "eight pictures and the intruder";
        EXPECT_NE(Buttons().back(), intruder) << "the intruder is never the last";
        std::vector<Ref<Sprite>> own;
        for (const Ref<ButtonRender>& button : Buttons()) {
            // The intruder is skipped and the others keep their order, so the list can be compared
            // one by one with the start of the collection.
            if (button != intruder) own.push_back(PictureOn(*button));
        }
        const IntruderModel& model = Game().Model();
        const std::vector<Ref<Sprite>>& collection = model.Collections().at(model.CollectionIndex())->Sprites();
        // Needs a collection of at least eight pictures, as begin() + 8 would otherwise run past
        // its end.
        EXPECT_THAT(own, testing::ElementsAreArray(collection.begin(), collection.begin() + 8));
        // Tested against the whole collection and not just the eight on show, so an intruder taken
        // from its ninth picture would fail too.
        EXPECT_THAT(collection, testing::Not(testing::Contains(PictureOn(*intruder))));
    }

    void PlayRounds(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            WaitForGrid();
            ExpectAFairGrid();
            Tap(*View().IntruderItem());
        }
    }
};

TEST_F(IntruderTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame(kGame);
    WaitForGrid();
    const Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand) << "the hand shows the first intruder";
    EXPECT_EQ(Vec2(hand->GetObject().Position()), Vec2(View().IntruderItem()->GetObject().Position()));
    PlayRounds(3);
    Await("the progress bar to fill", [] { return Find<ProgressbarRender>()->Value() == 1; });
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    TurnSoundOff();
    // Plays again from the result screen with the sound already off, so the second game runs
    // silent from its first grid.
    Retry();
    PlayRounds(3);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(IntruderTest, AWrongTapKeepsTheGridAndOnlyARightOneMovesOn) {
    JumpIntoGame(kGame);
    WaitForGrid();
    // A copy, not a reference: Buttons() returns the view's own list, and comparing that with
    // itself would prove nothing.
    const std::vector<Ref<ButtonRender>> grid = Buttons();
    const auto wrong =
        std::ranges::find_if(grid, [](const Ref<ButtonRender>& b) { return b != View().IntruderItem(); });

    Tap(**wrong);
    WaitForGrid();
    // Compares the buttons themselves in order, so a grid rebuilt with the same pictures would not
    // pass.
    EXPECT_EQ(Buttons(), grid);
    EXPECT_EQ(Game().Iteration(), 0);
    EXPECT_EQ(Find<ProgressbarRender>()->Value(), 0);
    EXPECT_TRUE(Find<HandView>()) << "the hand stays until the intruder is found";

    Tap(*View().IntruderItem());
    Await("the hand to go", [] { return !Find<HandView>(); }, Frames(1));
    WaitForGrid();
    EXPECT_EQ(Game().Iteration(), 1);
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains(grid.front()))) << "a new grid";
    EXPECT_FALSE(Find<HandView>()) << "the hand helps with the first grid only";
}

TEST_F(IntruderTest, ADoubleTapOnTheIntruderCountsOnce) {
    JumpIntoGame(kGame);
    for (int round = 0; round < 3; ++round) {
        WaitForGrid();
        const Ref<ButtonRender> intruder = View().IntruderItem();
        // The second lands while the first is still bouncing back, before its answer is handled.
        Tap(*intruder);
        Tap(*intruder);
        Await("the answer", [] { return Game().IsAnswering(); });
        Wait(0.5f);  // long enough for a second answer to have counted
        // One more for each round in spite of two taps: after the first it must read 1, not 2.
        EXPECT_EQ(Game().Iteration(), round + 1);
    }
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(IntruderTest, TheCollectionsTakeTurnsAndAStoredTurnOutOfRangeIsTheFirst) {
    EnterHub();
    struct Case {
        int stored, used, next;
    };
    // Stored 0 to 2 are used as they are and the turn moves on, with 2 wrapping to 0. Anything
    // outside, 3 and 9 as well as -1 and -40, plays collection 0 and stores 1.
    for (const auto [stored, used, next] :
         std::vector<Case>{{0, 0, 1}, {1, 1, 2}, {2, 2, 0}, {3, 0, 1}, {9, 0, 1}, {-1, 0, 1}, {-40, 0, 1}}) {
        Use<Preferences>().SetInt(kCollectionKey, stored);
        JumpIntoGame(kGame);
        WaitForGrid();
        EXPECT_EQ(Game().Model().CollectionIndex(), used) << "stored " << stored;
        // No round has been played at this point, so the next turn is stored when a game starts,
        // not when it is won.
        EXPECT_EQ(Use<Preferences>().GetInt(kCollectionKey), next) << "stored " << stored;
        ExpectAFairGrid();
        LeaveGame();
    }
}

}  // namespace
