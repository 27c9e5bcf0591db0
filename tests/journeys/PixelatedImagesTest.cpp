/*
 * Plays the picture-guessing game by touch and checks what each round deals, which taps count and
 * how the stored turn moves on. WaitForRound holds back the taps that are meant to count,
 * ExpectAFairRound compares the cards with the big picture, and PlayRounds chains both with a tap
 * on the right card. The turn lives in Preferences and outlasts a game, so a test that checks
 * exact indices writes it before the game opens. Dealing a round already stores the next turn:
 * while picture 4 is up, 5 is stored.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "minigames/pixelated_images/PixelatedButton.h"
#include "minigames/pixelated_images/PixelatedImagesControl.h"
#include "minigames/pixelated_images/PixelatedImagesMainImage.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Pixelated Images";
const std::string kIndexKey(PixelatedImagesView::kIndexKey);
// Has to equal the number of pictures in the view's rotation, since the wrap from 5 to 0 is
// checked against it.
constexpr int kPictures = 6;

class PixelatedImagesTest : public ArcadeTest {
protected:
    // Looked up afresh on each call, so nothing stale is kept across a retry. It dereferences the
    // result, so the game must be loaded.
    static PixelatedImagesControl& Game() { return *Find<PixelatedImagesControl>(); }
    static PixelatedImagesView& View() { return Game().View(); }
    static int StoredTurn() { return Use<Preferences>().GetInt(kIndexKey); }
    static Ref<Sprite> PictureOn(const PixelatedButton& button) { return button.SpriteRenderer()->Sprite(); }

    /// Until the cards of a round have popped in and take answers.
    void WaitForRound() {
        Await("a round that takes answers", [] {
            if (!Find<PixelatedImagesControl>() || !Game().TakesAnswers()) return false;
            // Each card is asked too, so that the next tap lands on one that is enabled and has
            // stopped moving.
            return std::ranges::all_of(View().Buttons(), [](const Ref<PixelatedButton>& button) {
                return button->IsEnabled() && IsStill(button->GetObject());
            });
        });
    }

    // Throws rather than returning null, because the caller dereferences the result at once.
    static Ref<PixelatedButton> AWrongButton() {
        for (const Ref<PixelatedButton>& button : View().Buttons()) {
            if (button != View().SolutionButton()) return button;
        }
        throw std::logic_error("no wrong card");
    }

    /// The big picture is the round's in the rotation, and the cards show three different pictures, one of them the
    /// big one's, on the card that counts as right.
    static void ExpectAFairRound() {
        const std::vector<Ref<Sprite>>& pictures = View().Pictures();
        ASSERT_TRUE(View().SolutionButton());
        // An index outside the rotation makes at() throw, which fails the test instead of reading
        // past the end.
        EXPECT_EQ(View().MainImage().Sprite(), pictures.at(View().PictureIndex()));
        EXPECT_EQ(PictureOn(*View().SolutionButton()), View().MainImage().Sprite());
        std::vector<Ref<Sprite>> shown;
        for (const Ref<PixelatedButton>& button : View().Buttons()) {
            ASSERT_TRUE(PictureOn(*button));
            EXPECT_THAT(pictures, testing::Contains(PictureOn(*button)));
            // Compared before the card's own picture is added, or each card would match itself.
            EXPECT_THAT(shown, testing::Not(testing::Contains(PictureOn(*button)))) << "three different pictures";
            shown.push_back(PictureOn(*button));
        }
        EXPECT_EQ(shown.size(), 3u);
    }

    /// Picks the right card of each round, each round's picture the next in turn.
    void PlayRounds(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            WaitForRound();
            ExpectAFairRound();
            // Read before the tap, so that the wait is for exactly one more right answer. A wrong
            // guess leaves this count alone.
            const int iteration = Game().Iteration();
            Tap(*View().SolutionButton());
            Await("the answer", [iteration] { return Game().Iteration() == iteration + 1; });
        }
    }
};

// The first game shows pictures 4 (guessed wrong), 5, 0 and 1 and leaves 2 stored; the second then
// shows 2, 3 and 4. Three right answers win.
TEST_F(PixelatedImagesTest, IsWonFromTheHubAfterAWrongGuessAndAgainWithTheSoundOff) {
    EnterHub();
    Use<Preferences>().SetInt(kIndexKey, 4);
    EnterGame(kGame);
    PressPlay();
    WaitForRound();
    EXPECT_EQ(View().PictureIndex(), 4);
    EXPECT_GT(View().MainImage().Pixelation(), 0.9f) << "the picture starts in big blocks";
    const Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand) << "the hand shows the right card in the first round";
    EXPECT_EQ(Vec2(hand->GetObject().Position()), Vec2(View().SolutionButton()->GetObject().Position()));

    // A wrong guess sharpens the picture all the same, costs nothing, and brings the next picture.
    Tap(*AWrongButton());
    Await("the picture to come clear", [] { return View().MainImage().Pixelation() == 0; }, Frames(2));
    WaitForRound();
    EXPECT_EQ(Game().Iteration(), 0);
    EXPECT_EQ(Find<ProgressbarRender>()->Value(), 0);
    EXPECT_EQ(View().PictureIndex(), 5) << "never the same picture again at once";
    EXPECT_TRUE(Find<HandView>()) << "the hand stays until the first right guess";

    PlayRounds(3);
    EXPECT_FALSE(Find<HandView>());
    Await("the progress bar to fill", [] { return Find<ProgressbarRender>()->Value() == 1; });
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(StoredTurn(), 2) << "four rounds from the fifth picture, wrapping round";

    TurnSoundOff();
    Retry();
    PressPlay();
    WaitForRound();
    EXPECT_EQ(View().PictureIndex(), 2) << "the next game goes on with the turn";
    PlayRounds(3);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(PixelatedImagesTest, CardsTakeNoAnswerWhileTheyPopInAndADoubleTapCountsOnce) {
    EnterHub();
    Use<Preferences>().SetInt(kIndexKey, 0);
    JumpIntoGame(kGame);
    PressPlay();
    Await("the cards to be popping in", [] {
        const Ref<PixelatedButton> right = View().SolutionButton();
        // The null check comes first, as no card is the solution until a round is dealt. Past 0.3
        // of its scale and still moving, the card can be hit but must not count.
        return right && right->GetObject().LocalScale().x > 0.3f && !IsStill(right->GetObject());
    });
    Tap(*View().SolutionButton());
    WaitForRound();
    Wait(1.5f);  // long enough for an answer to have been revealed and counted
    EXPECT_EQ(Game().Iteration(), 0) << "a tap before the round could be seen is no answer";
    EXPECT_TRUE(Game().TakesAnswers());
    // Dealing once moved the turn from 0 to 1; a second deal would have made it 2.
    EXPECT_EQ(StoredTurn(), 1) << "the round was not dealt again";

    for (int round = 0; round < 2; ++round) {
        WaitForRound();
        // The second lands while the first is still bouncing back, before its answer is handled.
        Tap(*View().SolutionButton());
        Tap(*View().SolutionButton());
        // Without this wait, WaitForRound could return at once for the round that was just tapped.
        Await("the answer", [] { return !Game().TakesAnswers(); });
        WaitForRound();
        EXPECT_EQ(Game().Iteration(), round + 1);
        // After the first double tap the count is 1 and the turn 2; had both taps counted, they
        // would be 2 and 3. Two rounds are enough, because a third right answer would end the
        // game.
        EXPECT_EQ(StoredTurn(), round + 2) << "one round at a time";
    }
}

TEST_F(PixelatedImagesTest, ThePicturesTakeTurnsAndAStoredTurnOutOfRangeIsTheFirst) {
    EnterHub();
    // A turn out of range is not wrapped by remainder: 40 is used as 0, not as 40 % 6 = 4, and -1
    // does not mean the last picture.
    struct Case {
        int stored, used, next;
    };
    // Six pictures: a turn stored when there were more of them, or a broken one, starts again at the first.
    for (const auto [stored, used, next] :
         std::vector<Case>{{0, 0, 1}, {2, 2, 3}, {5, 5, 0}, {kPictures, 0, 1}, {40, 0, 1}, {-1, 0, 1}, {-40, 0, 1}}) {
        Use<Preferences>().SetInt(kIndexKey, stored);
        JumpIntoGame(kGame);
        PressPlay();
        WaitForRound();
        EXPECT_EQ(View().PictureIndex(), used) << "stored " << stored;
        EXPECT_EQ(StoredTurn(), next) << "stored " << stored;
        ExpectAFairRound();
        LeaveGame();
    }
}

TEST_F(PixelatedImagesTest, APictureLeftAloneComesClearSteadilyAndStillTakesAnAnswer) {
    JumpIntoGame(kGame);
    PressPlay();
    WaitForRound();
    // Measured rather than taken as 1, since some time may have passed before the cards came to
    // rest.
    const float start = View().MainImage().Pixelation();
    Wait(10);
    const float third = View().MainImage().Pixelation();
    EXPECT_NEAR(third, start * 2 / 3, 0.03f) << "a third of the way after ten of thirty seconds";
    // Ten and 21 seconds make 31, just past the thirty, so the value must have reached exactly
    // zero by now.
    Wait(21);
    EXPECT_EQ(View().MainImage().Pixelation(), 0);
    Wait(2);
    EXPECT_EQ(View().MainImage().Pixelation(), 0) << "it stays sharp";
    EXPECT_TRUE(Game().TakesAnswers());
    Tap(*View().SolutionButton());
    Await("the answer", [] { return Game().Iteration() == 1; });
}

}  // namespace
