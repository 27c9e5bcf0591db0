#include "app/tips/HandView.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/count_sheep/CountSheepsControl.h"
#include "minigames/count_sheep/CountSheepsSheep.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;
using State = CountSheepsSheep::State;

namespace {

constexpr char kGame[] = "Count the Sheep";
/// Where a tap sends a walking sheep safely over the fence: a jump from here lands beyond the saved point, and the
/// sheep has not yet reached the fence.
constexpr float kReadyFrom = -2.2f;
constexpr float kReadyTo = -1.6f;
/// The song and a little more.
constexpr float kLongestGame = 120;

class CountTheSheepTest : public ArcadeTest {
protected:
    static CountSheepsControl& Game() { return *Find<CountSheepsControl>(); }
    static CountSheepsView& View() { return Game().View(); }
    static const std::vector<Ref<CountSheepsSheep>>& Sheeps() { return View().Sheeps(); }
    static float X(const CountSheepsSheep& sheep) { return sheep.GetObject().Position().x; }
    static float FenceX() { return Find("Fence")->Position().x; }
    static float SavedX() { return Find("SavedPoint")->Position().x; }

    Ref<CountSheepsSheep> FirstSheep() {
        Await("a sheep", [] { return !Sheeps().empty(); });
        return Sheeps().front();
    }

    /// Taps every sheep as it comes up to the fence, until the game is over.
    void PlayToTheEnd() {
        Await(
            "the end of the song",
            [this] {
                for (const Ref<CountSheepsSheep>& sheep : Sheeps()) {
                    if (sheep && sheep->CurrentState() == State::WALKING && X(*sheep) > kReadyFrom &&
                        X(*sheep) < kReadyTo) {
                        Tap(*sheep);
                        break;
                    }
                }
                return Game().GameFinished();
            },
            Frames(kLongestGame));
    }

    /// Lets the sheep walk into the fence until the game is lost.
    void NeverTap() {
        Await("the third crash", [] { return Game().NumCrashes() == 3; }, Frames(kLongestGame));
    }
};

TEST_F(CountTheSheepTest, IsWonFromTheHubByTappingEachSheepAtTheFence) {
    EnterGame(kGame);
    EXPECT_TRUE(Game().GameFinished()) << "nothing moves before the play button";
    PressPlay();
    EXPECT_FALSE(Game().GameFinished());
    EXPECT_TRUE(View().SongSource()) << "the lullaby plays";
    EXPECT_GT(View().SongDuration(), 30) << "a song long enough to count a few sheep";
    EXPECT_EQ(View().SleepingCharacter()->CurrentName(), "CountSheep/sleep");

    const Ref<CountSheepsSheep> first = FirstSheep();
    Await("the first sheep near the fence", [&] { return X(*first) > -1.8f; });
    const Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand);
    EXPECT_LT(Distance(Vec2(hand->GetObject().Position()), Vec2(first->GetObject().Position())), 1.5f)
        << "the hand shows which sheep to tap";
    PlayToTheEnd();
    EXPECT_EQ(Game().NumCrashes(), 0);
    EXPECT_GE(View().SongTime(), View().SongDuration());

    // Every sheep left on the field goes over by itself, and the song's end is not a crash.
    Await("every sheep over the fence", [] {
        return std::ranges::all_of(Sheeps(), [](const Ref<CountSheepsSheep>& sheep) {
            return !sheep || sheep->CurrentState() == State::SAVED;
        });
    });
    EXPECT_EQ(Game().NumCrashes(), 0);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(CountTheSheepTest, IsLostAtTheThirdCrashWithTheSoundOffThenWonOnRetry) {
    EnterHub();
    TurnSoundOff();
    JumpIntoGame(kGame);
    PressPlay();
    EXPECT_FALSE(View().SongSource()) << "no sound to hold while effects are muted";
    // The song's own clock runs without it, and pauses and resumes with the crashes.
    NeverTap();
    EXPECT_LT(View().SongTime(), View().SongDuration());
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);

    Retry();
    PressPlay();
    EXPECT_EQ(Game().NumCrashes(), 0);
    PlayToTheEnd();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(CountTheSheepTest, ACrashStopsEverythingAndWakesTheSleeperForTwoSeconds) {
    JumpIntoGame(kGame);
    PressPlay();
    const Ref<CountSheepsSheep> first = FirstSheep();
    // The sheep walks 1.2 units a second.
    const float x = X(*first);
    Step(Frames(1));
    EXPECT_NEAR(X(*first) - x, 1.2f, 1e-3f);

    Await("a crash", [] { return View().IsPaused(); });
    EXPECT_EQ(first->CurrentState(), State::CRASH);
    Step();
    EXPECT_EQ(View().SleepingCharacter()->CurrentName(), "CountSheep/wake");
    const float songTime = View().SongTime();
    std::vector<float> standing;
    for (const Ref<CountSheepsSheep>& sheep : Sheeps()) standing.push_back(X(*sheep));
    const size_t count = Sheeps().size();

    Step(Frames(1.9f));
    EXPECT_EQ(View().SongTime(), songTime) << "the song waits";
    ASSERT_EQ(Sheeps().size(), count) << "no sheep comes along";
    for (size_t index = 1; index < count; ++index) EXPECT_EQ(X(*Sheeps()[index]), standing[index]) << "they stand";
    EXPECT_EQ(first->CurrentState(), State::CRASH);

    Await("the song again", [] { return !View().IsPaused(); }, Frames(0.2f));
    EXPECT_TRUE(Sheeps().empty()) << "the field is cleared";
    EXPECT_EQ(Game().NumCrashes(), 1);
    EXPECT_EQ(View().SleepingCharacter()->CurrentName(), "CountSheep/sleep");
    Step();
    EXPECT_GT(View().SongTime(), songTime);
}

TEST_F(CountTheSheepTest, ASheepTappedTooSoonLandsShortAndCanBeTappedAgain) {
    JumpIntoGame(kGame);
    PressPlay();
    const Ref<CountSheepsSheep> sheep = FirstSheep();
    Await("the sheep on the screen", [&] { return X(*sheep) > -6.5f; });
    Tap(*sheep);
    ASSERT_EQ(sheep->CurrentState(), State::JUMPING);
    // Read a frame into the jump, which covers 3.6 units in a second.
    const float from = X(*sheep);
    // Tapped in the air it goes on as it was.
    Step(Frames(.4f));
    Tap(*sheep);
    EXPECT_EQ(sheep->CurrentState(), State::JUMPING);

    Await("the landing", [&] { return sheep->CurrentState() != State::JUMPING; });
    EXPECT_EQ(sheep->CurrentState(), State::WALKING);
    EXPECT_NEAR(X(*sheep), from + 3.6f, .1f) << "one jump, not two";
    EXPECT_LT(X(*sheep), FenceX());
    Await("the sheep near the fence", [&] { return X(*sheep) > kReadyFrom; });
    Tap(*sheep);
    Await("the second landing", [&] { return sheep->CurrentState() != State::JUMPING; });
    EXPECT_EQ(sheep->CurrentState(), State::SAVED);
    EXPECT_GT(X(*sheep), SavedX());
    EXPECT_EQ(Game().NumCrashes(), 0);
}

TEST_F(CountTheSheepTest, TwoSheepThatTouchAreNoCrash) {
    JumpIntoGame(kGame);
    PressPlay();
    FirstSheep();
    // A second sheep on the first one's heels: their colliders overlap, and only the fence may stop them.
    View().CreateSheep();
    ASSERT_EQ(Sheeps().size(), 2u);
    Step(Frames(.5f));
    EXPECT_FALSE(View().IsPaused());
    EXPECT_EQ(Game().NumCrashes(), 0);
    for (const Ref<CountSheepsSheep>& sheep : Sheeps()) EXPECT_EQ(sheep->CurrentState(), State::WALKING);
}

TEST_F(CountTheSheepTest, ASheepInTheAirWhenTheSongEndsLandsOnAutopilotAndClearsTheFence) {
    JumpIntoGame(kGame);
    PressPlay();
    const Ref<CountSheepsSheep> sheep = FirstSheep();
    Await("the sheep on the screen", [&] { return X(*sheep) > -6.5f; });
    Tap(*sheep);
    Step(Frames(.5f));
    ASSERT_EQ(sheep->CurrentState(), State::JUMPING);
    Game().EndSong();

    // It would come down short of the fence: it must not walk into it, but take off again by itself.
    Await("the landing", [&] { return sheep->CurrentState() != State::JUMPING; });
    EXPECT_EQ(sheep->CurrentState(), State::AUTOPILOT);
    EXPECT_FALSE(sheep->IsClickable());
    Await("the sheep over the fence", [&] { return sheep->CurrentState() == State::SAVED; });
    EXPECT_GT(X(*sheep), SavedX());
    EXPECT_EQ(Game().NumCrashes(), 0);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(CountTheSheepTest, ACrashAfterTheSongIsIgnored) {
    JumpIntoGame(kGame);
    PressPlay();
    FirstSheep();
    Game().EndSong();
    Game().SheepCrash();
    Step();
    EXPECT_FALSE(View().IsPaused()) << "the won game goes on to its end";
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Game().NumCrashes(), 0);
}

}  // namespace
