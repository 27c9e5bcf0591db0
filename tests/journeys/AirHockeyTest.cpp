#include <cmath>

#include "app/tips/HandView.h"
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "minigames/air_hockey/AIPaddle.h"
#include "minigames/air_hockey/AirHockeyBall.h"
#include "minigames/air_hockey/AirHockeyControl.h"
#include "minigames/air_hockey/AirHockeyScore.h"
#include "minigames/air_hockey/AirHockeyUserPaddle.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "AirHockey";
/// Where the child's half of the field begins, and the middle of the goal that the computer defends.
constexpr float kMiddleX = 0.55f;
constexpr Vec2 kComputerGoal{-4.55f, -0.6f};
/// The inner faces of the top and bottom rails: a shot aimed at the goal's mirror image in one banks off it.
constexpr float kTopY = 2, kBottomY = -3.2f;
/// Paddle and puck touch at this distance between their centres.
constexpr float kTouching = 0.55f + 0.34f;

class AirHockeyTest : public ArcadeTest {
protected:
    static Ref<AirHockeyControl> Control() { return Find<AirHockeyControl>(); }
    static AirHockeyModel& Model() { return Control()->Model(); }
    static AirHockeyView& View() { return Control()->View(); }
    static AirHockeyUserPaddle& Paddle() { return *View().UserPaddle(); }
    static AIPaddle& Rival() { return *View().ComputerPaddle(); }
    static Body& Puck() { return *View().Puck()->GetComponent<Body>(); }
    static Vec2 PuckAt() { return Vec2(View().Puck()->Position()); }
    static Vec2 PaddleAt() { return Vec2(Paddle().GetObject().Position()); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    static bool Decided() {
        const int most = Model().PointsToWin();
        return Model().UserScore() == most || Model().ComputerScore() == most;
    }

    void AwaitPoint() {
        Await("the whistle", [] { return Control()->IsPlaying() || Decided(); }, Frames(8));
    }

    /// Picks the paddle up, goes round behind the puck on the line from `target`, strikes through it, and goes back
    /// to guard the goal.
    void StrikeTowards(Vec2 target, int strikeFrames = 8) {
        const Vec2 puck = PuckAt();
        const Vec2 way = glm::normalize(target - puck);
        Press(PixelAt(PaddleAt()));
        Glide(PixelAt(puck - way * (kTouching + 0.45f)), 14);
        Glide(PixelAt(puck + way * 1.2f), strikeFrames);
        Glide(PixelAt(Paddle().InitialPosition()), 16);
        Release();
    }

    /// Straight at the goal, or banked off whichever rail keeps the shot furthest from the computer's paddle.
    void Shoot() {
        const float rivalY = Rival().GetObject().Position().y;
        const Vec2 banks[] = {kComputerGoal,
                              {kComputerGoal.x, 2 * kTopY - kComputerGoal.y},
                              {kComputerGoal.x, 2 * kBottomY - kComputerGoal.y}};
        const Vec2 puck = PuckAt();
        // Where each shot crosses the computer's line, as seen from the puck, folded back into the table.
        const auto crossing = [&](Vec2 target) {
            const float share = (puck.x - Rival().InitialPosition().x) / (puck.x - target.x);
            float y = puck.y + (target.y - puck.y) * share;
            if (y > kTopY) y = 2 * kTopY - y;
            if (y < kBottomY) y = 2 * kBottomY - y;
            return std::abs(y - rivalY);
        };
        const Vec2* best = std::max_element(std::begin(banks), std::end(banks),
                                            [&](Vec2 a, Vec2 b) { return crossing(a) < crossing(b); });
        StrikeTowards(*best);
    }

    /// A puck that rests, or has come slowly back, in the child's half.
    static bool PuckToPlay() {
        return Control()->IsPlaying() && PuckAt().x > kMiddleX && glm::length(Puck().Velocity()) < 1.5f;
    }
    /// Too near the child's own end to go round behind it: the paddle pushes it back out into the half.
    static bool PuckInTheCorner() { return PuckAt().x > 4.35f; }

    /// A shot at the goal, or a push out of the corner first.
    void Play() {
        if (PuckInTheCorner()) {
            StrikeTowards({kMiddleX + 1.5f, -0.6f});
        } else {
            Shoot();
        }
    }

    /// A puck on its way to the child, still short of the paddle's guard.
    static bool PuckComing() {
        return Control()->IsPlaying() && PuckAt().x > kMiddleX + 1.5f && PuckAt().x < 3.35f && Puck().Velocity().x > 2;
    }

    /// Meets a coming puck off its middle, so that it flies off aslant, to the side away from Vexie; then back.
    void Poke() {
        constexpr int kFramesToMeet = 6;
        const Vec2 meet = PuckAt() + Puck().Velocity() * (kFramesToMeet * Time::kFrame);
        const float above = Rival().GetObject().Position().y > meet.y ? 1.0f : -1.0f;
        Press(PixelAt(PaddleAt()));
        Glide(PixelAt(meet + Vec2(0.6f, above * 0.55f)), kFramesToMeet);
        Glide(PixelAt(Paddle().InitialPosition()), 16);
        Release();
    }

    /// Plays each puck that comes to the child until a side has its three goals; `poke` meets pucks on their way.
    void PlayToTheEnd(const std::function<void()>& play, bool poke = false, float seconds = 120) {
        for (int frame = 0; frame < Frames(seconds) && !Decided(); ++frame) {
            if (PuckToPlay()) {
                play();
            } else if (poke && PuckComing()) {
                Poke();
            } else {
                Step(1);
            }
        }
        ASSERT_TRUE(Decided()) << Model().UserScore() << " to " << Model().ComputerScore() << ", the puck at "
                               << PuckAt().x << ", " << PuckAt().y << " going " << Puck().Velocity().x << ", "
                               << Puck().Velocity().y << (Control()->IsPlaying() ? " in play" : " out of play")
                               << ", the paddle at " << PaddleAt().x << ", " << PaddleAt().y;
    }

    /// Nudges the puck gently over to the computer and takes the paddle out of its way, into the top corner.
    void GiveAway() {
        Press(PixelAt(PaddleAt()));
        Glide(PixelAt(PuckAt() + Vec2(kTouching + 0.2f, 0)), 12);
        Glide(PixelAt(PuckAt() + Vec2(kTouching - 0.3f, 0)), 12);
        Glide(PixelAt({5.05f, 1.4f}), 10);
        Release();
    }
};

TEST_F(AirHockeyTest, IsWonFromTheHub) {
    EnterGame(kGame);
    AwaitPoint();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "the first throw-in shows how to drag";
    PlayToTheEnd([this] { Play(); }, /*poke=*/true);
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the hand went with the first drag";
    EXPECT_EQ(Model().UserScore(), 3);
    EXPECT_EQ(Control()->View().Puck()->Name(), "Puck");
    EXPECT_EQ(Find<AirHockeyScore>()->Text(AirHockeyTurn::PLAYER)->GetText(), "3") << "the board shows the goals";
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(AirHockeyTest, IsLostWhenVexieScoresThree) {
    JumpIntoGame(kGame);
    AwaitPoint();
    PlayToTheEnd([this] { GiveAway(); });
    EXPECT_EQ(Model().ComputerScore(), 3);
    EXPECT_LT(Model().UserScore(), 3);
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    EXPECT_EQ(Model().Result(), GameResult::BAD);
    Retry();
}

TEST_F(AirHockeyTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    // Every strike and every knock on a rail is heard as loud as it was: with the sound off there is nothing to turn.
    PlayToTheEnd([this] { Play(); }, /*poke=*/true);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(AirHockeyTest, AGoalInMidDragLetsThePaddleGlideHome) {
    JumpIntoGame(kGame);
    AwaitPoint();
    // The child holds the paddle up by the middle line while the puck goes in.
    Press(PixelAt(PaddleAt()));
    Glide(PixelAt({2, 1.2f}), 12);
    Step(3);
    ASSERT_TRUE(Paddle().IsDragging());
    View().Puck()->SetPosition(Vec3(kComputerGoal + Vec2(-0.45f, 0), 0));
    Await("the goal", [] { return Model().UserScore() == 1; }, Frames(1));
    // Every physics step sends a dragged paddle's body to the finger, whatever else moves the paddle.
    EXPECT_FALSE(Paddle().IsDragging()) << "a goal drops the drag";

    // All the way home it comes nearer with every frame, and its body with it: held by the finger, the body would
    // stay where the finger was, and a puck would meet a paddle that is not there.
    Await("the throw-in", [] { return !Puck().IsEnabled(); }, Frames(4));
    const Ref<Body> body = Paddle().GetObject().GetComponent<Body>();
    float away = glm::distance(PaddleAt(), Paddle().InitialPosition());
    for (int frame = 0; frame < Frames(AirHockeyView::kThrowInSeconds); ++frame) {
        Step(1);
        const float now = glm::distance(PaddleAt(), Paddle().InitialPosition());
        EXPECT_LE(now, away + 1e-4f) << "frame " << frame << " of the glide";
        EXPECT_LT(glm::distance(body->Position(), PaddleAt()), 0.3f) << "frame " << frame << " of the glide";
        away = now;
    }
    AwaitPoint();
    EXPECT_NEAR(glm::distance(PaddleAt(), Paddle().InitialPosition()), 0, 0.01f);
    Glide(PixelAt({3, -2}), 10);
    EXPECT_NEAR(glm::distance(PaddleAt(), Paddle().InitialPosition()), 0, 0.01f)
        << "the finger that stayed down picks nothing up";
    Release();
}

TEST_F(AirHockeyTest, OnlyAPointInPlayCountsAGoal) {
    JumpIntoGame(kGame);
    AwaitPoint();
    View().Puck()->SetPosition(Vec3(Vec2(6.1f, -0.6f), 0));
    Await("the computer's goal", [] { return Model().ComputerScore() == 1; }, Frames(1));
    // The puck now lies in the child's goal, and glides out of it to the child's throw-in.
    for (const char* side : {"ComputerGoal", "PlayerGoal"}) Control()->Goal(side);
    AwaitPoint();
    EXPECT_EQ(Model().UserScore(), 0);
    EXPECT_EQ(Model().ComputerScore(), 1);
    EXPECT_NEAR(glm::distance(PuckAt(), View().ThrowInPosition(AirHockeyTurn::PLAYER)), 0, 0.01f)
        << "the side that conceded throws in";
}

TEST_F(AirHockeyTest, AHardStrikeIsSlowedToTheLimitAndTheComputerGlidesHomeAfterItsBlow) {
    JumpIntoGame(kGame);
    AwaitPoint();
    // Straight at Vexie, as hard as a finger can.
    Press(PixelAt(PaddleAt()));
    Glide(PixelAt(PuckAt() + Vec2(kTouching + 0.45f, 0)), 10);
    Glide(PixelAt(PuckAt() - Vec2(1.2f, 0)), 3);
    Release();
    // The blow may leave it faster for a moment, until the next step begins; no step carries it further than the
    // limit allows.
    const float limit = View().Puck()->GetComponent<AirHockeyBall>()->MaxSpeed();
    float hardest = 0, longestStep = 0;
    Vec2 last = Puck().Position();
    for (int frame = 0; frame < Frames(0.3f); ++frame, Step(1)) {
        hardest = std::max(hardest, glm::length(Puck().Velocity()));
        longestStep = std::max(longestStep, glm::distance(Puck().Position(), last));
        last = Puck().Position();
    }
    EXPECT_GT(hardest, limit) << "a blow hard enough to be slowed";
    EXPECT_NEAR(longestStep, limit * Time::kPhysicsStep, 0.01f) << "at the limit, and no faster";

    // Each frame of the way home, at the same slow speed.
    Await("the computer's blow", [] { return Rival().IsReturning(); }, Frames(3));
    int homeward = 0;
    for (Vec2 before(Rival().GetObject().Position()); Rival().IsReturning(); ++homeward) {
        Step(1);
        const Vec2 now(Rival().GetObject().Position());
        if (!Rival().IsReturning()) break;
        EXPECT_NEAR(glm::distance(before, now), Rival().ReturnSpeed() * Time::kFrame, 1e-4f) << "frame " << homeward;
        EXPECT_LT(glm::distance(now, Rival().InitialPosition()), glm::distance(before, Rival().InitialPosition()));
        before = now;
    }
    EXPECT_GT(homeward, 5) << "a glide, not a jump";
    EXPECT_LT(glm::distance(Vec2(Rival().GetObject().Position()), Rival().InitialPosition()), 0.1f);
}

}  // namespace
