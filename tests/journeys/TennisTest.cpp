#include "app/tips/HandView.h"
#include "engine/audio/AudioSource.h"
#include "minigames/tennis/GoalPoint.h"
#include "minigames/tennis/WackamoleControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Tennis";

class TennisTest : public ArcadeTest {
protected:
    static Ref<WackamoleControl> Control() { return Find<WackamoleControl>(); }

    /// A target on the court that a tap would return: grown in, neither tapped nor missed.
    static bool IsLive(const GoalPoint& point) {
        return point.GetObject().IsActive() && !point.IsDisabled() && !point.Shot() &&
               point.GetObject().LocalScale().x >= point.Size() * 0.6f;
    }
    /// How far its disc has filled, from 0 as it appears to 1 as it begins to tick.
    static float Filled(const GoalPoint& point) { return point.Disc()->LocalScale().x; }

    /// The live targets, the oldest first.
    static std::vector<Ref<GoalPoint>> LiveTargets() {
        std::vector<Ref<GoalPoint>> live;
        for (const Ref<GoalPoint>& point : Control()->Pool()) {
            if (IsLive(*point)) live.push_back(point);
        }
        std::ranges::sort(live,
                          [](const Ref<GoalPoint>& a, const Ref<GoalPoint>& b) { return Filled(*a) > Filled(*b); });
        return live;
    }

    Ref<GoalPoint> AwaitTarget() {
        Await("a target to tap", [] { return !LiveTargets().empty(); }, Frames(4));
        return LiveTargets().front();
    }

    /// Taps the oldest target, and waits until Pupcake has returned its ball.
    void ReturnOne() {
        const int returns = Control()->Returns();
        Tap(*AwaitTarget());
        Await("the return", [&] { return Control()->Returns() > returns; }, Frames(2));
    }

    void AwaitFails(int fails) {
        Await("the balls to fly past", [&] { return Control()->Fails() >= fails; }, Frames(3.0f * fails + 6));
    }
};

TEST_F(TennisTest, IsWonFromTheHub) {
    EnterGame(kGame);
    const Ref<GoalPoint> first = AwaitTarget();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "the hand shows the first target";
    Tap(*first);
    Step(Frames(0.1f));
    Tap(*first);
    Await("the return", [] { return Control()->Returns() > 0; }, Frames(2));
    Step(Frames(1));
    EXPECT_EQ(Control()->Returns(), 1) << "a target that was tapped already returns nothing more";
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the hand goes at the first tap and does not come back";
    for (int more = 1; more < 5; ++more) ReturnOne();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control()->Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(TennisTest, IsLostByLettingEveryBallFlyPast) {
    EnterGame(kGame);
    AwaitFails(Control()->MaxFails());
    EXPECT_TRUE(Control()->GameFinished());
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    EXPECT_EQ(Control()->Fails(), Control()->MaxFails()) << "the misses after the last one are not counted";
    EXPECT_EQ(Control()->Model().Result(), GameResult::BAD);
    BackToHub();
}

TEST_F(TennisTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    EXPECT_FALSE(static_cast<bool>(Control()->TictacSource())) << "there is no ticking to hold";
    // Ticking targets and misses too, before the returns.
    AwaitFails(2);
    for (int returns = 0; returns < 5; ++returns) ReturnOne();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

// A child quick enough to tap a target while it still grows in gets its return, and no miss for it later.
TEST_F(TennisTest, ATargetTappedAsItGrowsIsReturnedAndNeverMissed) {
    JumpIntoGame(kGame);
    Ref<GoalPoint> growing;
    Await(
        "a target growing in",
        [&] {
            for (const Ref<GoalPoint>& point : Control()->Pool()) {
                const float scale = point->GetObject().LocalScale().x;
                if (point->GetObject().IsActive() && scale > point->Size() * 0.4f && scale < point->Size() * 0.8f) {
                    growing = point;
                }
            }
            return static_cast<bool>(growing);
        },
        Frames(4));
    Tap(*growing);
    Await("the return", [] { return Control()->Returns() == 1; }, Frames(2));
    // Its time would have run out by now; the next target's has not.
    Step(Frames(3.6f));
    EXPECT_EQ(Control()->Fails(), 0);
}

// Every ball flies in at the same size, whatever the last one did: a ball that shrank away after a miss comes back
// whole.
TEST_F(TennisTest, EveryBallComesInAtTheSameSize) {
    JumpIntoGame(kGame);
    std::vector<float> sizes;
    for (int ball = 0; ball < 3; ++ball) {
        Await("a ball", [] { return static_cast<bool>(Find("game/ball")); }, Frames(4));
        sizes.push_back(Find("game/ball")->LocalScale().x);
        Await("the ball to go", [] { return !Find("game/ball"); }, Frames(4));
    }
    EXPECT_THAT(sizes, testing::Each(testing::FloatEq(sizes.front())));
}

// A ball returned just before the last miss must not turn the lost game into a won one.
TEST_F(TennisTest, AReturnUnderWayWhenTheLastBallFliesPastStillLoses) {
    JumpIntoGame(kGame);
    AwaitFails(Control()->MaxFails() - 1);
    // The oldest target ticks, with its last second to go, as a new one comes: the new one is tapped.
    Await(
        "a ticking target and a new one",
        [] {
            const std::vector<Ref<GoalPoint>> live = LiveTargets();
            return live.size() == 2 && Filled(*live[0]) >= 1;
        },
        Frames(6));
    Step(Frames(0.3f));
    Tap(*LiveTargets().back());
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    EXPECT_EQ(Control()->Model().Result(), GameResult::BAD);
    EXPECT_EQ(Control()->Fails(), Control()->MaxFails());
}

// A target that begins to tick while the winning return is played stays silent: the game is over.
TEST_F(TennisTest, NoTargetTicksOnceTheGameIsWon) {
    JumpIntoGame(kGame);
    ASSERT_TRUE(static_cast<bool>(Control()->TictacSource()));
    for (int returns = 0; returns < 4; ++returns) ReturnOne();
    // The last return is of the older of two targets, while the younger is about to tick.
    Await(
        "an old target and a young one, close to ticking",
        [] {
            const std::vector<Ref<GoalPoint>> live = LiveTargets();
            return live.size() == 2 && Filled(*live[1]) >= 0.66f;
        },
        Frames(12));
    Tap(*LiveTargets().front());
    Await("the fifth return", [] { return Control()->GameFinished(); }, Frames(2));
    while (Control()->IsUpdateActive()) {
        ASSERT_FALSE(Control()->TictacSource()->IsPlaying()) << "a tick after the win";
        Step(1);
    }
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

}  // namespace
