/*
 * Plays the Stop and Go race by touch and checks the steps, penalties, signs and animations that
 * come of it. Hold and Lift move the one finger on the screen, and PlayByTheSigns drives them from
 * the watcher's sign until the race is over. The results are read from the control's model and
 * from the skeletons in its view. A touch before the play button counts for nothing, so each test
 * presses play before it holds.
 */
#include "app/tips/HandView.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/stop_and_go/StopGoCharacterRender.h"
#include "minigames/stop_and_go/StopGoControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;
using GameState = StopGoModel::GameState;

namespace {

constexpr char kGame[] = "Stop and Go";
constexpr Vec2 kAnywhere{700, 420};
/// Long enough for the rivals to outpace a child who never lets go.
constexpr float kLongestRace = 600;

class StopAndGoTest : public ArcadeTest {
protected:
    static StopGoControl& Game() { return *Find<StopGoControl>(); }
    static StopGoModel& Model() { return Game().Model(); }
    // A sign that cannot be found counts as not shown, so this may be asked at any moment.
    static bool SignShows(std::string_view symbol) {
        const Ref<Object> sign = Find("Watcher/Sign/" + std::string(symbol));
        return sign && sign->IsActive();
    }
    static Skeleton& Mimsy() { return *Game().View().Player()->GetSkeleton(); }

    // May be called on every poll: only the first call presses, and the rest do nothing until
    // Lift.
    void Hold() {
        if (!_holding) Press(kAnywhere);
        _holding = true;
    }
    void Lift() {
        if (_holding) Release();
        _holding = false;
    }

    /// Walks while the watcher counts, and stands still from "3" until it counts again, as the sign asks.
    void PlayByTheSigns() {
        Await(
            "the end of the race",
            [this] {
                // Lifting at "3" rather than at the hand keeps a last step from falling into the
                // watcher's look. With "1", "2" or no sign at all the finger goes down.
                if (SignShows("3") || SignShows("hand")) {
                    Lift();
                } else {
                    Hold();
                }
                // True whoever arrives first, a rival included, so the caller must compare
                // PlayerSteps() with WinSteps() to know who won.
                return Model().CheckWinCondition();
            },
            Frames(kLongestRace));
        Lift();
    }

    // Follows the finger only through Hold and Lift; a bare Press or Release in between would
    // leave it wrong.
    bool _holding = false;
};

TEST_F(StopAndGoTest, IsWonFromTheHubByAChildWhoStandsStillAtThree) {
    EnterGame(kGame);
    Tap(kAnywhere);
    Step(Frames(1));
    EXPECT_EQ(Model().PlayerSteps(), 0) << "before the play button";

    PressPlay();
    EXPECT_TRUE(Find<HandView>());
    EXPECT_EQ(Model().CurrentState(), GameState::Counting);
    PlayByTheSigns();
    EXPECT_FALSE(Find<HandView>());
    EXPECT_EQ(Model().PlayerSteps(), Model().WinSteps());
    EXPECT_EQ(Model().PenaltyCount(), 0);
    Await("Mimsy at the finish", [] {
        return std::abs(Game().View().Player()->GetObject().Position().x - Find("Finish")->Position().x) < 1e-4f;
    });
    EXPECT_EQ(Mimsy().CurrentName(), "Common/win");

    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(StopAndGoTest, IsLostByAChildWhoNeverLetsGoThenRetriedWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    JumpIntoGame(kGame);
    PressPlay();
    Hold();
    Await("a rival's win", [] { return Model().CheckWinCondition(); }, Frames(kLongestRace));
    // Fewer steps than a win needs shows that the race was ended by a rival.
    EXPECT_LT(Model().PlayerSteps(), Model().WinSteps());
    EXPECT_GT(Model().PenaltyCount(), 0);
    // Standing froze her; the loss must not.
    Step();
    EXPECT_EQ(Mimsy().CurrentName(), "Common/lose");
    EXPECT_EQ(Mimsy().Speed(), 1);
    Lift();
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);

    Retry();
    PressPlay();
    EXPECT_EQ(Model().PlayerSteps(), 0);
    PlayByTheSigns();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(StopAndGoTest, AHeldFingerStepsEveryThirdOfASecondWhileTheWatcherCounts) {
    JumpIntoGame(kGame);
    PressPlay();
    Hold();
    // The time itself is what counts here: ten steps in three seconds, and none beyond.
    Step(Frames(3) - 1);
    EXPECT_EQ(Model().PlayerSteps(), 10);
    Lift();
    Step(Frames(1));
    EXPECT_EQ(Model().PlayerSteps(), 10);
    EXPECT_EQ(Mimsy().Speed(), 0) << "she stands as still as a statue";
}

TEST_F(StopAndGoTest, AStepWhileTheWatcherLooksSendsMimsyBackUntilItCountsAgain) {
    JumpIntoGame(kGame);
    PressPlay();
    Hold();
    Step(Frames(1));
    Lift();
    // Without steps to lose, the zero expected after the penalty would prove nothing.
    ASSERT_GT(Model().PlayerSteps(), 0);
    Await("the watcher to look", [] { return Model().CurrentState() == GameState::Watching; });
    EXPECT_TRUE(SignShows("hand"));

    Hold();
    Step(Frames(0.3f));
    EXPECT_EQ(Model().PlayerSteps(), 0);
    EXPECT_EQ(Model().PenaltyCount(), 1);
    EXPECT_EQ(Mimsy().CurrentName(), "StopGo/caught");
    // Lifting and pressing again does not lift the block.
    Lift();
    Hold();
    // With the 0.3 seconds before, this makes a full second of holding, yet one look costs one
    // penalty.
    Step(Frames(0.7f));
    EXPECT_EQ(Model().PlayerSteps(), 0);
    EXPECT_EQ(Model().PenaltyCount(), 1);

    Lift();
    Await("the count again", [] { return Model().CurrentState() == GameState::Counting; });
    Hold();
    Step(Frames(0.35f));
    EXPECT_EQ(Model().PlayerSteps(), 1);
}

TEST_F(StopAndGoTest, MimsyStandingStillWhenARivalArrivesIsSeenToLose) {
    JumpIntoGame(kGame);
    PressPlay();
    Hold();
    Step(Frames(1));
    Lift();
    Step();
    ASSERT_EQ(Mimsy().Speed(), 0);
    // One move fewer than a win needs, so that these calls alone do not end the race.
    for (int step = 0; step < Model().WinSteps() - 1; ++step) Model().MoveRival(1);
    Await("the rival's win", [] { return Model().CheckWinCondition(); }, Frames(kLongestRace));
    Step(Frames(1));
    EXPECT_EQ(Mimsy().CurrentName(), "Common/lose");
    EXPECT_EQ(Mimsy().Speed(), 1) << "her sorrow plays, not a frozen pose";
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
}

TEST_F(StopAndGoTest, TheWatcherCountsToThreeBeforeItLooks) {
    JumpIntoGame(kGame);
    std::vector<std::string> seen;
    PressPlay();
    Await("the watcher to look", [&] {
        for (const char* symbol : {"1", "2", "3", "hand"}) {
            // Only a change from the last symbol is noted. Were "1" and "2" shown together for two
            // polls, the list would read 1, 2, 1, 2 and the comparison below would fail.
            if (SignShows(symbol) && (seen.empty() || seen.back() != symbol)) seen.emplace_back(symbol);
        }
        // Checked after the signs are noted, so a hand that appears in the same poll as the look
        // is still in the list.
        return Model().CurrentState() == GameState::Watching;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "hand"}));
    Step();
    EXPECT_EQ(Game().View().Observer()->GetSkeleton()->CurrentName(), "StopGo/watching");
}

}  // namespace
