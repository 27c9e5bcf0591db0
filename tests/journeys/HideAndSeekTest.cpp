/*
 * Drives the hide and seek game through whole rounds, from the hub or by jumping straight in, and
 * checks picks, reveals, hints and the count of places. WaitForPicks is the gate between rounds:
 * the places must be shuffled and still before Pick taps one, and Pick returns once Hopsy is fully
 * up. Tests that need a precise moment, such as a peek or two picks in one frame, wait for it
 * themselves or call the control directly. The last two draw puzzles by hand and set the stored
 * picture index before the game starts.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Preferences.h"
#include "minigames/hide_and_seek/HideAndSeekCharacter.h"
#include "minigames/hide_and_seek/HideAndSeekControl.h"
#include "minigames/hide_and_seek/HideAndSeekHiddingPlace.h"
#include "minigames/hide_and_seek/HideAndSeekPicture.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Hide and seek";
const std::string kPictureKey(HideAndSeekView::kPictureIndexKey);

class HideAndSeekTest : public ArcadeTest {
protected:
    // Looked up afresh at each call and dereferenced unchecked, so it and the helpers built on it
    // need the game to be loaded. Code that may run earlier has to test Find first, as
    // WaitForPicks does.
    static HideAndSeekControl& Game() { return *Find<HideAndSeekControl>(); }
    static HideAndSeekView& View() { return Game().View(); }
    static HideAndSeekCharacter& Hopsy() { return View().Character(); }
    static const std::vector<Ref<HideAndSeekHiddingPlace>>& Places() { return View().HiddingPlaces(); }
    // The tests rely on the place with Hopsy being first in the list, whatever spot the shuffle
    // moves it to. The last one is a wrong place only if there are at least two, and neither
    // helper may be called on an empty list.
    static HideAndSeekHiddingPlace& Solution() { return *Places().front(); }
    static HideAndSeekHiddingPlace& AWrongPlace() { return *Places().back(); }
    // The check for an empty list matters, because all_of is true when there is nothing to test
    // and would report picks as open before a place exists.
    static bool TakePicks() {
        return !Places().empty() && std::ranges::all_of(Places(), [](const Ref<HideAndSeekHiddingPlace>& place) {
            return place->Collider().IsEnabled();
        });
    }
    static float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

    /// Until the places of a new round stand still, shuffled, and take picks.
    void WaitForPicks() {
        Await("places that take picks", [] {
            // The order counts here: Find guards the calls on Game(), and TakePicks rules out an
            // empty list, for which the test of stillness would hold at once.
            return Find<HideAndSeekControl>() && !Game().IsAnswering() && TakePicks() &&
                   std::ranges::all_of(
                       Places(), [](const Ref<HideAndSeekHiddingPlace>& place) { return IsStill(place->GetObject()); });
        });
    }

    /// Taps a place by touch and waits until Hopsy is up again where he hid.
    void Pick(const HideAndSeekHiddingPlace& place) {
        Tap(place);
        // Being shown is not enough, since he is also shown during a peek; a scale of exactly 1
        // means he is up whole.
        Await("Hopsy up again", [] { return Hopsy().IsShown() && Hopsy().GetObject().LocalScale().x == 1; }, Frames(2));
    }

    /// Finds him in each round that is left, checking that each has one place more.
    void FindHimEveryTime(int firstCount) {
        // The loop starts at the finds already counted. With firstCount 3 and one find made, the
        // rounds left are 1 and 2, which must have 4 and 5 places.
        for (int round = Game().Iteration(); round < Game().NumIterations(); ++round) {
            WaitForPicks();
            EXPECT_EQ(Places().size(), static_cast<std::size_t>(firstCount + round));
            Pick(Solution());
        }
    }

    static std::string PictureName() { return View().Picture()->GetComponent<SpriteRenderer>()->Sprite()->Path(); }
};

TEST_F(HideAndSeekTest, IsWonFromTheHubWithAMissedPickOnTheWay) {
    EnterGame(kGame);
    EXPECT_TRUE(Places().empty()) << "nothing is hidden before play";
    PressPlay();

    // Hopsy jumps behind the place he hides behind and shows his face over it, before the places shuffle.
    Await("Hopsy behind his place", [] {
        // Solution() reads the front of the list, so the test for an empty list has to come first.
        return !Places().empty() && Distance(Vec2(Hopsy().GetObject().Position()), Solution().Position()) < 0.5f;
    });
    EXPECT_TRUE(Hopsy().IsShown());
    EXPECT_LT(Hopsy().Skeleton().Order(), Solution().Picture().Order()) << "drawn behind the place";

    WaitForPicks();
    ASSERT_EQ(Places().size(), 3u) << "three places in the first round";
    EXPECT_FALSE(Hopsy().IsShown()) << "he is out of sight once they shuffle";
    Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand) << "the hand shows where he is in the first round";
    EXPECT_LT(Distance(Vec2(hand->GetObject().Position()), Solution().Position()), 0.3f);

    // A wrong pick shows him where he hid, and plays a round of as many places again.
    const Vec2 hidingAt(Hopsy().GetObject().Position());
    Pick(AWrongPlace());
    EXPECT_EQ(Vec2(Hopsy().GetObject().Position()), hidingAt) << "revealed where he hid, not where the tap was";
    EXPECT_FALSE(Find<HandView>()) << "the hand goes at the pick";
    // A wrong pick does not advance the count, which is why the next round is expected to have
    // three places again.
    EXPECT_EQ(Game().Iteration(), 0);
    WaitForPicks();
    EXPECT_EQ(Places().size(), 3u);
    hand = Find<HandView>();
    ASSERT_TRUE(hand) << "and comes back while he has not been found yet";
    EXPECT_LT(Distance(Vec2(hand->GetObject().Position()), Solution().Position()), 0.3f);

    Pick(Solution());
    // One find of three sets the bar to about 0.333, so a limit of 0.33 is passed by the first
    // find without asking for an exact fraction.
    Await("the bar at one of three", [] { return Find<ProgressbarRender>()->Value() > 0.33f; }, Frames(1));
    FindHimEveryTime(3);
    Await("a full bar", [] { return Find<ProgressbarRender>()->Value() == 1; });
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    // The result is still perfect although one pick in this game was wrong.
    EXPECT_EQ(Game().Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(HideAndSeekTest, IsWonWithTheSoundOffWhileHisEarsPeek) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    PressPlay();
    WaitForPicks();
    // A peek, with its sound, and a press and release on a place, with theirs: none has a sound to play.
    Await("a peek", [] { return Hopsy().IsPeeking(); }, Frames(6));
    Press(PixelOf(AWrongPlace()));
    Step(2);
    Release();
    Step(Frames(0.2f));
    Pick(Solution());
    FindHimEveryTime(3);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(HideAndSeekTest, NoPlaceTakesAPickUntilTheShuffleIsOver) {
    JumpIntoGame(kGame);
    PressPlay();
    AwaitA<HideAndSeekHiddingPlace>("the first places");
    // Tapped again and again while they pop up, while Hopsy jumps, while he shows and while they shuffle.
    while (!TakePicks()) {
        EXPECT_TRUE(Game().IsAnswering());
        // The spot is worked out anew at each turn because the place moves during the shuffle, and
        // the tap has to land where it stands now.
        Tap(drive::WorldToPixel(Solution().Position()));
        Step(Frames(0.3f));
    }
    EXPECT_EQ(Game().Iteration(), 0) << "no tap counted";
    EXPECT_FALSE(Hopsy().IsShown()) << "and none gave him away";
}

TEST_F(HideAndSeekTest, TwoPicksAtOnceCountOnce) {
    JumpIntoGame(kGame);
    PressPlay();
    for (int round = 0; round < 3; ++round) {
        WaitForPicks();
        ASSERT_EQ(Places().size(), static_cast<std::size_t>(3 + round)) << "no round is skipped";
        // Two fingers: a right pick, then the same again and a wrong one, before the places are switched off.
        Game().ClickHiddenPlace(true);
        Game().ClickHiddenPlace(true);
        Game().ClickHiddenPlace(false);
        EXPECT_FALSE(TakePicks()) << "the first pick switches them all off";
        Await("the reveal", [round] { return Game().Iteration() > round; }, Frames(2));
        EXPECT_EQ(Hopsy().Skeleton().CurrentName(), "Common/win") << "the first pick stands";
        // The count has already gone up by one here. The extra time lets a second pick count if it
        // was going to: after round 0 the count must still read 1, not 2.
        Step(Frames(0.5f));
        EXPECT_EQ(Game().Iteration(), round + 1);
    }
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Game().Iteration(), 3) << "and the game ends once";
}

TEST_F(HideAndSeekTest, HisEarsPeekAndThenTheHandComesToAChildWhoWaits) {
    JumpIntoGame(kGame);
    PressPlay();
    WaitForPicks();
    Pick(Solution());  // the first round shows the hand at once; the later ones only to a child who waits
    WaitForPicks();
    EXPECT_FALSE(Find<HandView>());
    // The scale is part of the condition because a peek that has only just begun shows next to
    // nothing of him; past 0.5 there is enough to check.
    Await("a peek", [] { return Hopsy().IsPeeking() && Hopsy().GetObject().LocalScale().x > 0.5f; }, Frames(4.5f));
    EXPECT_TRUE(Hopsy().IsShown()) << "a little of him shows";
    EXPECT_LT(Distance(Vec2(Hopsy().GetObject().Position()), Solution().Position()), 0.5f) << "over his own place";
    Await("the peek over", [] { return !Hopsy().IsPeeking() && !Hopsy().IsShown(); }, Frames(2));
    EXPECT_FALSE(Find<HandView>()) << "one peek is clue enough at first";

    // The peek has to be over and the hand absent before this wait, or a hand that came too early
    // would pass for the late hint.
    const Ref<HandView> hand = AwaitA<HandView>("the hand", Frames(7));
    EXPECT_LT(Distance(Vec2(hand->GetObject().Position()), Solution().Position()), 0.3f);
    // A pick in the middle of a peek brings him up whole.
    Await("another peek", [] { return Hopsy().IsPeeking(); }, Frames(5));
    Pick(Solution());
    EXPECT_FALSE(Hopsy().IsPeeking());
    // The first round's find and this one make two, so a find made during a peek counts like any
    // other.
    Await("the find to count", [] { return Game().Iteration() == 2; }, Frames(0.5f));
}

TEST_F(HideAndSeekTest, ARoundHasNoMorePlacesThanPictures) {
    JumpIntoGame(kGame);
    const std::size_t pictures = View().Picture()->HiddingPlacesSprites().size();
    ASSERT_EQ(pictures, 5u);
    // The sizes lie below, at and above the five pictures, so the places drawn must be 1, 5 and 5.
    for (const int asked : {1, 5, 9}) {
        // Draws the puzzle straight from the view, without pressing play, so the number asked for
        // does not depend on the round.
        View().StartRoutine(View().DrawPuzzle(asked));
        Step(Frames(0.6f));
        EXPECT_EQ(Places().size(), std::min<std::size_t>(asked, pictures)) << "asked for " << asked;
        std::vector<Vec2> spots;
        for (const Ref<HideAndSeekHiddingPlace>& place : Places()) spots.push_back(place->Position());
        // adjacent_find only compares neighbours, so the spots are sorted by x and then y to bring
        // equal ones side by side.
        std::ranges::sort(spots, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        EXPECT_EQ(std::ranges::adjacent_find(spots), spots.end()) << "each at a spot of its own";
        EXPECT_EQ(std::ranges::count_if(Places(), [](const auto& place) { return place->IsSolution(); }), 1);
        // Cleared before the next size is drawn, so that each count starts from no places.
        View().DestroyPuzzle();
    }
}

TEST_F(HideAndSeekTest, ThePicturesTakeTurnsFromGameToGame) {
    EnterHub();
    struct Case {
        int stored;
        std::string picture;
        int next;
    };
    // A stored index from 0 to 4 picks its own picture and moves the turn on by one, with 4
    // wrapping to 0. Anything outside, such as 5 or -2, counts as 0, so the playroom is shown and
    // 1 is stored next.
    for (const auto& [stored, picture, next] : std::vector<Case>{
             {0, "playroom", 1}, {2, "kitchen", 3}, {4, "farm", 0}, {5, "playroom", 1}, {-2, "playroom", 1}}) {
        // Written before the game is entered, because the turn is read and moved on as it starts;
        // leaving at the end lets the next case start it anew.
        Use<Preferences>().SetInt(kPictureKey, stored);
        JumpIntoGame(kGame);
        EXPECT_THAT(PictureName(), testing::HasSubstr(picture)) << "stored " << stored;
        EXPECT_EQ(Use<Preferences>().GetInt(kPictureKey), next) << "stored " << stored;
        LeaveGame();
    }
}

}  // namespace
