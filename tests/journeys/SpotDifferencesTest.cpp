/*
 * Plays the spot-the-differences game by taps and checks finds, hints, the hand, Rosella's cheer
 * and the turn of the puzzles. A difference is a pair of marks, one on each picture, and a tap on
 * either finds the pair and rings both. Spot makes one find and waits for it to show, so tests
 * that need finds in quick succession tap the marks themselves. Pairs() reads the puzzle now on
 * the table, so a game must be open before it is called.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "minigames/spot_differences/Difference.h"
#include "minigames/spot_differences/DifferencesControl.h"
#include "minigames/spot_differences/DifferencesPair.h"
#include "minigames/spot_differences/DifferencesPuzzle.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Spot the differences";

class SpotDifferencesTest : public ArcadeTest {
protected:
    static DifferencesControl& Control() { return *Find<DifferencesControl>(); }
    // The puzzle's own list and not a copy, so found and hinted states read through it are
    // current. It must not be kept beyond the game it came from.
    static const std::vector<Ref<DifferencesPair>>& Pairs() { return Control().View().CurrentPuzzle()->Differences(); }
    static int FoundCount() {
        return static_cast<int>(
            std::ranges::count_if(Pairs(), [](const Ref<DifferencesPair>& pair) { return pair->Found(); }));
    }

    /// Taps one of the pair's marks, as a finger on that picture would, and waits until both rings are up.
    void Spot(const DifferencesPair& pair, bool onTheRight) {
        // Counted before the tap, so that an earlier find cannot satisfy the wait. A pair that is
        // already found would never raise the count, so it must not be passed in.
        const int found = FoundCount();
        Tap(onTheRight ? pair.Right() : pair.Left());
        Await("the find", [&] { return FoundCount() > found; }, Frames(1));
        AwaitStill(pair.Left().GetObject());
    }

    /// A place on the left picture well away from every mark.
    static Vec2 NothingThere() {
        const Vec2 centre(Control().View().CurrentPuzzle()->GetObject().FindChild("LeftPicture")->Position());
        // Tries points 0.1 apart, column by column from the lower left, and takes the first that
        // is more than 1.2 from every left mark. With a mark at (-1.5, -1) from the centre, the
        // first point, (-2.3, -1.7), is about 1.06 away and is passed over.
        for (float x = -2.3f; x <= 2.3f; x += 0.1f) {
            for (float y = -1.7f; y <= 1.7f; y += 0.1f) {
                const Vec2 place = centre + Vec2(x, y);
                if (std::ranges::all_of(Pairs(), [&](const Ref<DifferencesPair>& pair) {
                        return Length(place - pair->GetLeftDifferencePosition()) > 1.2f;
                    }))
                    return place;
            }
        }
        // Failing here is clearer than handing back a point whose tap might find something.
        throw std::logic_error("Every place of the picture is near a difference");
    }

    void PressHint() { Tap(*Find("Canvas/Hint")); }

    /// The name of the left picture's sprite, which says which puzzle is on the table.
    static std::string Picture() {
        return Control()
            .View()
            .CurrentPuzzle()
            ->GetObject()
            .FindChild("LeftPicture")
            ->GetComponent<SpriteRenderer>()
            ->Sprite()
            ->Path();
    }
};

TEST_F(SpotDifferencesTest, IsWonFromTheHubByTappingEitherPicture) {
    EnterGame(kGame);
    ASSERT_EQ(Pairs().size(), 5);
    const Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand) << "a hand shows a difference at the start";
    // Which difference the hand picks is left open; it need only lie within 0.3 of some left mark.
    EXPECT_TRUE(std::ranges::any_of(Pairs(), [&](const Ref<DifferencesPair>& pair) {
        return Length(Vec2(hand->GetObject().Position()) - pair->GetLeftDifferencePosition()) < 0.3f;
    })) << "on the left mark of one of them";
    for (const Ref<DifferencesPair>& pair : Pairs()) {
        EXPECT_FALSE(pair->Left().IsRingShown() || pair->Right().IsRingShown()) << "nothing is given away";
    }

    Tap(drive::WorldToPixel(NothingThere()));
    // Gives a mistaken find time to happen before the count is read.
    Step(Frames(0.2f));
    EXPECT_EQ(FoundCount(), 0) << "a tap where nothing differs finds nothing";
    EXPECT_TRUE(Find<HandView>()) << "and leaves the hand";

    const Ref<Object> rosella = Control().View().Character();
    // Read before the first find, while she is still down, as the height she must come back to.
    const float hiddenAt = rosella->Position().y;
    for (std::size_t index = 0; index < Pairs().size(); ++index) {
        const DifferencesPair& pair = *Pairs()[index];
        // Even indices are tapped on the left and odd ones on the right, so both pictures take
        // taps in one game.
        Spot(pair, /*onTheRight=*/index % 2 == 1);
        EXPECT_FALSE(Find<HandView>()) << "the hand goes at the first find";
        EXPECT_TRUE(pair.Left().IsRingShown() && pair.Right().IsRingShown()) << "a find rings both pictures";
        EXPECT_FALSE(pair.Left().TakesTaps() || pair.Right().TakesTaps());
        // Her whole way up and down is followed for the first find; the later ones come without
        // waiting for her.
        if (index == 0) {
            Await(
                "Rosella up",
                [&] { return rosella->Position().y > Control().View().CharacterOriginalPosition().y - 0.01f; },
                Frames(0.6f));
            Await("and down again", [&] { return rosella->Position().y < hiddenAt + 0.01f; }, Frames(1.6f));
        }
    }
    EXPECT_EQ(Control().NumDifferencesFound(), 5);
    Await("a full bar", [] { return Find<ProgressbarRender>()->Value() == 1; });
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control().Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(SpotDifferencesTest, TheHintLightsTheFirstDifferenceStillToFindUntilNoneIsLeft) {
    JumpIntoGame(kGame);
    const auto& pairs = Pairs();
    // Finding the first and third leaves a gap, so the hint has to go back to pair 1 rather than
    // on to pair 3.
    Spot(*pairs[0], /*onTheRight=*/false);
    Spot(*pairs[2], /*onTheRight=*/true);

    PressHint();
    Await("the hint", [&] { return pairs[1]->IsShowingHint(); }, Frames(1));
    EXPECT_TRUE(pairs[1]->Left().IsRingShown() && pairs[1]->Right().IsRingShown());
    EXPECT_TRUE(pairs[1]->Left().TakesTaps()) << "a hinted difference is still there to find";
    for (const std::size_t other : {3u, 4u}) EXPECT_FALSE(pairs[other]->Left().IsRingShown());
    Wait(0.5f);
    PressHint();  // while it shines: no second hint, and no longer one
    // The second press comes about 0.5 s into the hint, and 0.6 s more is allowed, so the hint
    // must end about 1.1 s after it began.
    Await("the hint to end", [&] { return !pairs[1]->Left().IsRingShown(); }, Frames(0.6f));
    EXPECT_FALSE(pairs[1]->IsShowingHint());

    // Found while it shines, it stays ringed.
    PressHint();
    Await("the hint", [&] { return pairs[1]->IsShowingHint(); }, Frames(1));
    Spot(*pairs[1], /*onTheRight=*/true);
    // Long enough for the hint's own end to have passed, which would otherwise take the rings
    // away.
    Wait(1.2f);
    EXPECT_TRUE(pairs[1]->Left().IsRingShown() && pairs[1]->Right().IsRingShown());

    PressHint();
    // Pair 2 was found at the start, so the hint after pair 1 skips to pair 3.
    Await("the next hint", [&] { return pairs[3]->IsShowingHint(); }, Frames(1));
    Spot(*pairs[3], /*onTheRight=*/false);
    Spot(*pairs[4], /*onTheRight=*/false);
    PressHint();  // in the second before the end
    // With no pair left to ring, the log line is what shows that the press was taken.
    AwaitLogged("All differences already found");
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(SpotDifferencesTest, IsWonWithTheSoundOffWhileTheHintTwinkles) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    // A hint that runs its course, and one whose difference is found while it twinkles: neither has a sound to stop.
    PressHint();
    Await("the hint", [] { return Pairs()[0]->IsShowingHint(); }, Frames(1));
    Await("the hint to end", [] { return !Pairs()[0]->IsShowingHint(); }, Frames(1.2f));
    PressHint();
    Await("the hint again", [] { return Pairs()[0]->IsShowingHint(); }, Frames(1));
    // The loop begins with pair 0, the one now twinkling, so its find falls within the hint.
    for (const Ref<DifferencesPair>& pair : Pairs()) Spot(*pair, /*onTheRight=*/true);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(SpotDifferencesTest, ASecondTapOnAFoundDifferenceCountsNothing) {
    JumpIntoGame(kGame);
    // Two fingers, one on each mark: both clicks arrive before either mark is switched off.
    DifferencesPair& pair = *Pairs()[0];
    // The handler is called directly, twice with no frame between, since a find switches the
    // marks' taps off.
    pair.OnTapDifference();
    pair.OnTapDifference();
    EXPECT_EQ(Control().NumDifferencesFound(), 1);
    Await("the bar at one of five", [] { return Find<ProgressbarRender>()->Value() > 0.199f; }, Frames(1));
    // The bar glides, so a second count would need time to show as it moved on from 1/5 towards
    // 2/5.
    Wait(0.5f);
    EXPECT_NEAR(Find<ProgressbarRender>()->Value(), 0.2f, 0.001f) << "and no further";
}

TEST_F(SpotDifferencesTest, TheHandShowsADifferenceThatIsStillToFind) {
    // A quick child finds all but one while the instruction plays, before the hand comes.
    EnterHub();
    // Play is started without waiting for it to be the player's turn; WaitForPlay comes further
    // down, after the early finds.
    player->Play(kGame);
    Await("the pictures", [this] { return !player->IsLoading() && static_cast<bool>(Find<DifferencesControl>()); });
    Await("the opening", [] { return !Find<DifferencesControl>()->IsUpdateActive(); }, Frames(1));
    // Stops before the last pair: with five, indices 0 to 3 are tapped. Adding to the index,
    // rather than taking 1 from the unsigned size, keeps an empty list from wrapping round.
    for (std::size_t index = 0; index + 1 < Pairs().size(); ++index) {
        Tap(Pairs()[index]->Left());
        // Waits for the find alone and not for the rings to come to rest as Spot does, to be done
        // before the hand appears.
        Await("the find", [index] { return Pairs()[index]->Found(); }, Frames(0.5f));
    }
    ASSERT_FALSE(Control().IsUpdateActive()) << "the opening is over already";
    WaitForPlay();
    const Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand);
    EXPECT_LT(Length(Vec2(hand->GetObject().Position()) - Pairs().back()->GetLeftDifferencePosition()), 0.3f)
        << "on the one that is left";
    Spot(*Pairs().back(), /*onTheRight=*/true);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(SpotDifferencesTest, RosellaStaysUpThroughFindsInQuickSuccession) {
    JumpIntoGame(kGame);
    const Object& rosella = *Control().View().Character();
    const float up = Control().View().CharacterOriginalPosition().y;
    Tap(Pairs()[0]->Left());
    Wait(1);  // the first find's cheer is half over
    Tap(Pairs()[1]->Left());
    Wait(1);  // when the first would have taken her down
    // About 2 s after the first find and 1 s after the second: the second cheer must have put off
    // the descent due from the first.
    EXPECT_NEAR(rosella.Position().y, up, 0.01f) << "she cheers the second find from the top";
    // Her way down is 5 units long, and 0.01 is left for rounding.
    Await("her way down", [&] { return rosella.Position().y < up - 4.99f; }, Frames(1));
}

TEST_F(SpotDifferencesTest, ThePuzzlesTakeTurnsFromGameToGame) {
    EnterHub();
    // The number stored before the game, a part of the name of the picture it must show, and the
    // number stored afterwards.
    struct Case {
        int stored;
        std::string picture;
        int next;
    };
    // Numbers 0 to 2 name a puzzle, and any other falls back to the first. The number is brought
    // into range when read, not when saved: 2 shows the kitchen and saves 3, and a stored 3 shows
    // the garden and saves 1.
    for (const auto& [stored, picture, next] : std::vector<Case>{
             {7, "garden", 1}, {2, "kitchen", 3}, {3, "garden", 1}, {-4, "garden", 1}, {1, "seaside", 2}}) {
        // Has to be stored before the game opens, as the puzzle is chosen from it on the way in.
        Use<Preferences>().SetInt(DifferencesView::kPuzzleIndexKey, stored);
        JumpIntoGame(kGame);
        EXPECT_THAT(Picture(), testing::HasSubstr(picture)) << "stored " << stored;
        EXPECT_EQ(Use<Preferences>().GetInt(DifferencesView::kPuzzleIndexKey), next) << "stored " << stored;
        LeaveGame();
    }
}

}  // namespace
