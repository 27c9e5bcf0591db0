#include <algorithm>
#include <cmath>

#include "app/tips/HandView.h"
#include "app/widgets/ButtonRender.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/bike_race/BikeRaceComputerBiker.h"
#include "minigames/bike_race/BikeRaceControl.h"
#include "minigames/bike_race/BikeRaceUserBiker.h"
#include "minigames/kit/EndlessScroll.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Bike Race";
/// Two taps a second, the pace that rides best.
constexpr int kEasyPace = 30;
/// Ten a second: a child mashing the buttons.
constexpr int kMashing = 6;

class BikeRaceTest : public ArcadeTest {
protected:
    static BikeRaceControl& Control() { return *Find<BikeRaceControl>(); }
    static BikeRaceView& View() { return Control().View(); }
    static BikeRaceUserBiker& Pupcake() { return *View().UserBiker(); }
    static BikeRaceBiker& Custardo() { return *View().ComputerBikers().at(0); }
    static float X(const BikeRaceBiker& biker) { return biker.GetObject().Position().x; }
    static std::string Riding(const BikeRaceBiker& biker) { return biker.Skeleton()->CurrentName(0); }

    /// Taps the pedal buttons in turn, one every `frames` frames, for so many taps or until the race is decided.
    void Pedal(int frames, int taps = 1'000'000) {
        for (int tap = 0; tap < taps && !Control().IsFinished(); ++tap) {
            const std::vector<Ref<ButtonRender>>& buttons = Control().Buttons();
            Tap(*buttons[static_cast<std::size_t>(tap) % buttons.size()]);
            Step(frames - 2);
        }
    }

    /// Pedals at the easy pace until the result screen.
    Outcome RideToTheEnd() {
        Pedal(kEasyPace);
        return WaitForResult();
    }

    /// Until Pupcake has rolled back to where he set off.
    void AwaitPupcakeAtTheStart() {
        Await(
            "Pupcake back at the start",
            [] { return !Pupcake().IsSpinningOut() && Pupcake().Force() < 0 && X(Pupcake()) <= Pupcake().LeftBound(); },
            Frames(15));
    }
};

TEST_F(BikeRaceTest, IsWonFromTheHubByPedallingAtAnEasyPace) {
    EnterGame(kGame);
    PressPlay();
    ASSERT_TRUE(View().IsMoving()) << "the play button starts the race";
    // The hand taps one pedal button after the other, and goes after the fifth press.
    for (int press = 1; press <= BikeRaceControl::kTutorialClicks; ++press) {
        ASSERT_TRUE(static_cast<bool>(Find<HandView>())) << "the hand before press " << press;
        Pedal(kEasyPace, 1);
        EXPECT_EQ(Control().TutorialButtonIndex(), press % 2) << "the hand moves to the other button";
    }
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the fifth press takes the hand away";
    EXPECT_GT(X(Pupcake()), X(Custardo())) << "a few easy pushes put Pupcake ahead";
    EXPECT_EQ(RideToTheEnd(), Outcome::Victory);
    EXPECT_TRUE(Control().Model().DoesUserWin());
    EXPECT_EQ(Control().Model().Result(), GameResult::PERFECT);
    EXPECT_EQ(Riding(Pupcake()), "BikeRace/win");
    EXPECT_EQ(Riding(Custardo()), "BikeRace/lose");
    BackToHub();
}

TEST_F(BikeRaceTest, IsWonWithTheSoundOff) {
    // While effects are muted the bikes' whirr has no source, and the finish must not reach for it.
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    PressPlay();
    EXPECT_EQ(RideToTheEnd(), Outcome::Victory);
    BackToHub();
}

TEST_F(BikeRaceTest, IsLostWhenPupcakeStopsPedalling) {
    JumpIntoGame(kGame);
    PressPlay();
    Pedal(kEasyPace, 8);
    ASSERT_GT(X(Pupcake()), Pupcake().LeftBound() + 3) << "Pupcake was well away";
    // He rolls back to the start, and Custardo rides on to the finish.
    AwaitPupcakeAtTheStart();
    EXPECT_EQ(WaitForResult(60), Outcome::Defeat);
    EXPECT_FALSE(Control().Model().DoesUserWin());
    EXPECT_EQ(Control().Model().Result(), GameResult::BAD);
    EXPECT_EQ(Riding(Custardo()), "BikeRace/win");
    EXPECT_EQ(Riding(Pupcake()), "BikeRace/lose");
    EXPECT_EQ(X(Pupcake()), Pupcake().LeftBound());
}

TEST_F(BikeRaceTest, PedallingAtAnEasyPaceGoesFurtherThanMashing) {
    JumpIntoGame(kGame);
    PressPlay();
    const float start = X(Pupcake());
    Pedal(kEasyPace, 4);
    const float easy = X(Pupcake()) - start;
    EXPECT_NE(Riding(Pupcake()), "BikeRace/spin") << "an easy pace pedals smoothly";

    AwaitPupcakeAtTheStart();
    Pedal(kMashing, 4 * kEasyPace / kMashing);
    const float mashed = X(Pupcake()) - start;
    EXPECT_TRUE(Pupcake().IsSpinningOut());
    EXPECT_EQ(Riding(Pupcake()), "BikeRace/spin") << "mashing spins the pedals out";
    EXPECT_LT(mashed, easy * 0.6f) << "in the same time, mashing gets less far";

    // Pedalling gently again, he rides smoothly again.
    Step(20);
    Pedal(kEasyPace, 2);
    EXPECT_FALSE(Pupcake().IsSpinningOut());
    EXPECT_NE(Riding(Pupcake()), "BikeRace/spin");
}

TEST_F(BikeRaceTest, ACloseSecondAtTheFinishChangesNothing) {
    JumpIntoGame(kGame);
    PressPlay();
    Step(Frames(1));
    // Level at the line, both riders meet it in the same step: Custardo's trigger is told first.
    Control().BikerArrived(Custardo());
    Control().BikerArrived(Pupcake());
    const float pupcakeAt = X(Pupcake());
    EXPECT_FALSE(Control().Model().DoesUserWin()) << "the first to arrive has won";
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    EXPECT_EQ(Riding(Custardo()), "BikeRace/win");
    EXPECT_EQ(Riding(Pupcake()), "BikeRace/lose");
    EXPECT_EQ(X(Pupcake()), pupcakeAt) << "only the winner rides on";
}

TEST_F(BikeRaceTest, TheCourseIsLaidOnceWithTheFinishNearItsEnd) {
    JumpIntoGame(kGame);
    const std::vector<Ref<Object>>& layers = View().Layers();
    ASSERT_EQ(layers.size(), 3u);
    const int length = Control().Model().GameLength();
    for (const Ref<Object>& layer : layers)
        EXPECT_EQ(layer->ChildCount(), length + 1 + (layer == layers.back() ? 2 : 0));
    // The finish stands at the start of the second-to-last tile of the road, which is 18 wide.
    EXPECT_NEAR(View().FinishLine()->LocalPosition().x, 18.0f * static_cast<float>(length - 1), 0.01f);
    EXPECT_NEAR(View().StartLine()->LocalPosition().x, BikeRaceView::kStartLineX, 0.01f);
    // Presses before the start move nobody.
    const float before = X(Pupcake());
    Tap(*Control().Buttons().front());
    Step(20);
    EXPECT_EQ(X(Pupcake()), before);
}

TEST_F(BikeRaceTest, ThePetalsFallOneAfterTheOtherForEver) {
    JumpIntoGame(kGame);
    const float drop = Find("Petals")->GetComponent<EndlessScroll>()->Step();
    ASSERT_NEAR(drop, 9, 0.01f) << "the far sheet stands its height above the near one";
    // Long enough for each to have gone down and come back in above twice.
    float highest = -100;
    float lowest = 100;
    float lowestOfTheUpper = 100;
    for (int frame = 0; frame < Frames(45); ++frame) {
        Step();
        const float near = Find("Petals/Near")->Position().y;
        const float far = Find("Petals/Far")->Position().y;
        ASSERT_NEAR(std::abs(near - far), drop, 0.1f) << "one stays just above the other";
        highest = std::max({highest, near, far});
        lowest = std::min({lowest, near, far});
        lowestOfTheUpper = std::min(lowestOfTheUpper, std::max(near, far));
    }
    EXPECT_NEAR(highest - lowest, 2 * drop, 0.1f) << "each goes all the way down";
    EXPECT_NEAR(highest - lowestOfTheUpper, drop, 0.1f) << "and comes back in above the other";
}

}  // namespace
