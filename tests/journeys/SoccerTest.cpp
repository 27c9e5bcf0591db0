#include <cmath>
#include <numbers>
#include <optional>

#include "app/tips/HandView.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "minigames/soccer/ArrowController.h"
#include "minigames/soccer/GoalkeeperController.h"
#include "minigames/soccer/SoccerBall.h"
#include "minigames/soccer/SoccerControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Soccer";
/// The height at which a kick crosses the goal line, and the heights between which the keeper can touch it.
constexpr float kLineY = 0.3f, kReachBottom = -0.6f, kGlovesBottom = -0.35f;
constexpr float kFlightSeconds = 1.25f;
/// How long the keeper takes from one side to the other, in the template.
constexpr float kKeeperLeg = 1.5f;
/// How far from the keeper's middle a ball is surely stopped; how far it passes the gloves and is still within the
/// keeper's reach; and how far is well clear of both.
constexpr float kCaught = 0.3f, kBrushedMin = 0.85f, kBrushedMax = 1.05f, kClearOfKeeper = 1.4f;

enum class Kick { Goal, Save, Post, Outside };

void PrintTo(Kick kick, std::ostream* out) {
    constexpr const char* kNames[] = {"a goal", "a save", "the post", "a miss"};
    *out << kNames[static_cast<int>(kick)];
}

class SoccerTest : public ArcadeTest {
protected:
    static Ref<SoccerControl> Control() { return Find<SoccerControl>(); }
    static SoccerModel& Model() { return Control()->Model(); }
    static Ref<ArrowController> Arrow() { return Control()->Arrow(); }
    static Ref<GoalkeeperController> Keeper() { return Find<GoalkeeperController>(); }
    static SoccerBall& TheBall() { return *Control()->SoccerBallOf(); }
    static Object& Ball() { return TheBall().GetObject(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    /// Below the ball, clear of the back button: a tap anywhere kicks.
    static Vec2 Anywhere() { return PixelAt({1.5f, -3.3f}); }

    static float ArrowAngle() {
        const float angle = Arrow()->GetObject().Angle();
        return angle > 180 ? angle - 360 : angle;
    }
    /// The arrow's angle that sends the ball over this point.
    static float AngleTowards(Vec2 point) {
        const Vec2 way = point - Control()->InitialBallPosition();
        return glm::degrees(std::atan2(-way.x, way.y));
    }
    /// Where a kick at this angle has taken the ball after so many seconds, and when it reaches a height.
    static Vec2 BallAfter(float angle, float seconds) {
        const Vec2 way = Rotated({0, 1}, angle) * Control()->DistanceToGoal();
        return Control()->InitialBallPosition() + way * std::min(1.0f, seconds / kFlightSeconds);
    }
    static float SecondsToHeight(float angle, float y) {
        const float rise = std::cos(glm::radians(angle)) * Control()->DistanceToGoal();
        return (y - Control()->InitialBallPosition().y) / rise * kFlightSeconds;
    }
    /// Where a keeper now at `x` and walking that way will be in `seconds`: it eases from one side to the other.
    static float KeeperAfter(float x, float heading, float seconds) {
        const float reach = GoalkeeperController::kWalkReach;
        const float done = std::clamp((x * heading + reach) / (2 * reach), 0.0f, 1.0f);
        float time = kKeeperLeg * std::acos(1 - 2 * done) / std::numbers::pi_v<float> + seconds;
        for (; time > kKeeperLeg; time -= kKeeperLeg) heading = -heading;
        const float share = (1 - std::cos(std::numbers::pi_v<float> * time / kKeeperLeg)) / 2;
        return heading * (-reach + 2 * reach * share);
    }

    void AwaitKick() {
        Await("the ball on its spot", [] { return Control()->IsWaitingForKick(); }, Frames(8));
    }

    /// How near the keeper comes to a kick made now, if it walks on as it does: least while the ball passes through its
    /// reach, and when the ball meets its gloves and the goal.
    struct Passing {
        float angle, nearest, atGloves, atLine;
    };

    /// Waits for the arrow and the keeper to be as `wanted` says, kicks by a tap, and returns the first area that the
    /// ball reached.
    Kick KickWhen(std::string_view what, const std::function<bool(const Passing&)>& wanted) {
        AwaitKick();
        std::optional<float> lastKeeperX, heading;
        // A round's first walk sets off from wherever the keeper stood: only once it has turned at a side does it
        // walk whole legs, as KeeperAfter expects.
        bool turned = false;
        Await(
            what,
            [&] {
                const float keeperX = Keeper()->GetObject().Position().x;
                if (lastKeeperX && keeperX != *lastKeeperX) {
                    const float now = keeperX > *lastKeeperX ? 1.0f : -1.0f;
                    turned = turned || (heading && *heading != now);
                    heading = now;
                }
                lastKeeperX = keeperX;
                if (!turned) return false;
                // The tap is seen a frame or two from now.
                constexpr float kLag = 2 * Time::kFrame;
                const float angle = ArrowAngle();
                const auto apart = [&](float seconds) {
                    return std::abs(BallAfter(angle, seconds).x - KeeperAfter(keeperX, *heading, seconds + kLag));
                };
                Passing passing{.angle = angle,
                                .nearest = 1e9f,
                                .atGloves = apart(SecondsToHeight(angle, kGlovesBottom)),
                                .atLine = apart(SecondsToHeight(angle, kLineY))};
                const float from = SecondsToHeight(angle, kReachBottom), to = SecondsToHeight(angle, kLineY);
                for (int step = 0; step <= 10; ++step) {
                    passing.nearest =
                        std::min(passing.nearest, apart(from + (to - from) * static_cast<float>(step) / 10));
                }
                return wanted(passing);
            },
            Frames(60));
        return TapAndSee();
    }

    /// Aims at a point, and kicks when the keeper will stay out of the ball's way, or will only just miss it.
    Kick KickTowards(Vec2 point, bool brushTheKeeper = false) {
        const float angle = AngleTowards(point);
        return KickWhen("the arrow pointing there, the keeper as wanted", [=](const Passing& passing) {
            const bool keeperAsWanted = brushTheKeeper ? passing.nearest > kBrushedMin && passing.atLine < kBrushedMax
                                                       : passing.nearest > kClearOfKeeper;
            return std::abs(passing.angle - angle) < 0.4f && keeperAsWanted;
        });
    }
    Kick KickAtTheKeeper() {
        return KickWhen("the arrow pointing where the keeper will be", [](const Passing& passing) {
            return std::abs(passing.angle) < 25 && passing.atGloves < kCaught;
        });
    }
    /// As wide as the arrow goes, to one side.
    Kick KickWide(float side) {
        const float widest = Arrow()->MaxRotation() - 0.3f;
        return KickWhen("the arrow at its widest",
                        [=](const Passing& passing) { return passing.angle * side > widest; });
    }

    Kick TapAndSee() {
        const int round = Control()->CurrentRound();
        SoccerBall& ball = TheBall();
        std::optional<Kick> first;
        const auto note = [&](Kick kick) {
            if (!first) first = kick;
        };
        ball.OnGoalHit.Subscribe(ball, [&] { note(Kick::Goal); });
        ball.OnGoalKeeperHit.Subscribe(ball, [&] { note(Kick::Save); });
        ball.OnGoalPostHit.Subscribe(ball, [&] { note(Kick::Post); });
        ball.OnOutsideAreaHit.Subscribe(ball, [&] { note(Kick::Outside); });
        Tap(Anywhere());
        Await("the kick decided", [] { return Control()->BallReachedTarget(); }, Frames(3));
        ball.OnGoalHit.UnsubscribeAll(ball);
        ball.OnGoalKeeperHit.UnsubscribeAll(ball);
        ball.OnGoalPostHit.UnsubscribeAll(ball);
        ball.OnOutsideAreaHit.UnsubscribeAll(ball);
        EXPECT_EQ(Control()->CurrentRound(), round);
        return first.value();
    }

    static Vec2 PostOn(float side) { return {Find(side < 0 ? "Posts/Left" : "Posts/Right")->Position().x, kLineY}; }
    /// Inside the post, beyond where the keeper's walk takes its middle.
    static Vec2 CornerOn(float side) { return {side * 2.3f, kLineY}; }
};

TEST_F(SoccerTest, IsWonFromTheHubWithFourGoalsOfEight) {
    EnterGame(kGame);
    PressPlay();
    AwaitKick();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "the first kick shows where to tap";
    EXPECT_EQ(KickTowards({-1.2f, kLineY}), Kick::Goal);
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the hand goes with the first kick";
    EXPECT_EQ(KickAtTheKeeper(), Kick::Save);
    EXPECT_EQ(KickTowards({1.2f, kLineY}), Kick::Goal);
    EXPECT_EQ(KickWide(-1), Kick::Outside);
    EXPECT_EQ(KickTowards({0.5f, kLineY}), Kick::Goal);
    EXPECT_EQ(KickTowards(PostOn(1)), Kick::Post);
    EXPECT_EQ(KickAtTheKeeper(), Kick::Save);
    EXPECT_EQ(KickTowards({-0.5f, kLineY}), Kick::Goal);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Model().ScoredGoals(), 4);
    EXPECT_EQ(Model().Result(), GameResult::PERFECT) << "half the kicks are more than 49 %";
    BackToHub();
}

// Every outcome can be had, and three goals lose.
TEST_F(SoccerTest, KicksReachBothCornersBothPostsTheKeeperAndWideOfTheGoal) {
    JumpIntoGame(kGame);
    PressPlay();
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_EQ(KickTowards(CornerOn(side)), Kick::Goal) << "the corner on side " << side;
        const float x = Ball().LocalPosition().x;
        EXPECT_TRUE(x < SoccerControl::kLeftCorner || x > SoccerControl::kRightCorner) << x << " is in the corner";
    }
    for (const float side : {-1.0f, 1.0f}) EXPECT_EQ(KickTowards(PostOn(side)), Kick::Post) << "side " << side;
    EXPECT_EQ(KickAtTheKeeper(), Kick::Save);
    for (const float side : {-1.0f, 1.0f}) EXPECT_EQ(KickWide(side), Kick::Outside) << "side " << side;
    EXPECT_EQ(KickTowards({0, kLineY}), Kick::Goal);
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    EXPECT_EQ(Model().Result(), GameResult::BAD) << "3 of 8";
}

TEST_F(SoccerTest, IsPlayedThroughWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    PressPlay();
    for (int pair = 0; pair < 4; ++pair) {
        // A goal lets the kick's whoosh fade away; the keeper and the post cut it short.
        EXPECT_EQ(KickTowards({pair < 2 ? -1.0f : 1.0f, kLineY}), Kick::Goal);
        EXPECT_EQ(pair % 2 == 0 ? KickAtTheKeeper() : KickTowards(PostOn(-1)), pair % 2 == 0 ? Kick::Save : Kick::Post);
    }
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(SoccerTest, ABallPastTheKeepersFingertipsIsAGoalThatStopsOnTheLine) {
    JumpIntoGame(kGame);
    PressPlay();
    EXPECT_EQ(KickTowards({0.6f, kLineY}, /*brushTheKeeper=*/true), Kick::Goal);
    EXPECT_TRUE(Keeper()->IsTouchingBall());
    AwaitStill(Ball());
    EXPECT_NEAR(Ball().LocalPosition().y, 0.15f, 1e-3f);
    EXPECT_EQ(Model().ScoredGoals(), 1);

    EXPECT_EQ(KickTowards({-0.6f, kLineY}), Kick::Goal);
    AwaitStill(Ball());
    EXPECT_NEAR(Ball().LocalPosition().y, 1.25f, 1e-3f) << "clear of the keeper, the ball rests in the net";
}

TEST_F(SoccerTest, TapsWhileTheBallGrowsOrAKickIsDecidedKickNothing) {
    JumpIntoGame(kGame);
    Tap(Anywhere());
    PressPlay();
    Await("the ball", [] { return Ball().IsActive(); }, Frames(3));
    Tap(Anywhere());
    Step(2);
    EXPECT_TRUE(Arrow()->CanRotate()) << "a growing ball is not kicked";
    EXPECT_EQ(Vec2(Ball().LocalPosition()), Control()->InitialBallPosition());

    EXPECT_EQ(KickWide(1), Kick::Outside);
    const Vec2 decided(Ball().LocalPosition());
    Tap(Anywhere());
    Step(Frames(0.5f));
    EXPECT_EQ(Control()->CurrentRound(), 0) << "no second kick in the same round";
    EXPECT_FALSE(Arrow()->GetObject().IsActive());
    AwaitKick();
    EXPECT_EQ(Control()->CurrentRound(), 1);
    EXPECT_NE(Vec2(Ball().LocalPosition()), decided) << "the ball is back on its spot";
}

TEST_F(SoccerTest, TheKeepersFirstWalkFromTheMiddleTakesHalfAsLong) {
    JumpIntoGame(kGame);
    PressPlay();
    Await("the keeper walking", [] { return Keeper()->CanMove(); }, Frames(4));
    const auto walkTo = [this](float x) {
        int frames = 0;
        for (; std::abs(Keeper()->GetObject().LocalPosition().x - x) > 1e-3f && frames < Frames(3); ++frames) {
            Step(1);
        }
        return frames;
    };
    // These walks are what is measured.
    EXPECT_NEAR(walkTo(GoalkeeperController::kWalkReach), Frames(0.75f), 2);
    EXPECT_NEAR(walkTo(-GoalkeeperController::kWalkReach), Frames(1.5f), 2);
}

}  // namespace
