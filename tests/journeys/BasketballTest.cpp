#include <cmath>

#include "app/tips/HandView.h"
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "minigames/basketball/BasketBall.h"
#include "minigames/basketball/BasketControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Basketball";
/// Where the pulls begin: anywhere on the court will do.
constexpr Vec2 kPress{0, 0};

class BasketballTest : public ArcadeTest {
protected:
    static BasketModel& Model() { return Find<BasketControl>()->Model(); }
    static Ref<BasketBall> Ball() { return Find<BasketBall>(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    /// Just above the rim, halfway between its front and the board: a ball that falls through there goes in clean.
    static Vec2 HoopMouth() { return Vec2(Find("Hoop")->Position()) + Vec2(0.02f, 0.12f); }

    void AwaitRound() {
        Await("the ball in hand", [] { return Ball()->TouchesActive() && !Find<BasketControl>()->GameFinished(); });
        // A hoop sent far may still be on its way.
        AwaitStill(*Find("Hoop"));
    }

    /// A pull of this aim, by touch: the ball flies against it.
    void Throw(BasketBall::Aim aim) {
        const Vec2 pull = Vec2(std::cos(aim.angle), std::sin(aim.angle)) * (aim.force / 1.3f);
        Drag(PixelAt(kPress), PixelAt(kPress - pull), 12);
    }

    /// The aim whose dotted flight comes down steeply through the middle of the hoop: a flat one catches the rim.
    static BasketBall::Aim AimAtHoop() {
        const Vec2 mouth = HoopMouth();
        BasketBall::Aim best;
        float bestMiss = 1e9f;
        for (float degrees = 58; degrees <= 80; degrees += 0.5f) {
            for (float force = 0.5f; force <= 2; force += 0.01f) {
                const std::vector<Vec2> flight = Ball()->Trajectory(glm::radians(degrees), force);
                for (std::size_t index = 1; index < flight.size(); ++index) {
                    const bool falling = flight[index].y < flight[index - 1].y;
                    const float miss = glm::distance(flight[index], mouth);
                    if (falling && miss < bestMiss) bestMiss = miss, best = {glm::radians(degrees), force};
                }
            }
        }
        return best;
    }

    void ScoreOne() {
        AwaitRound();
        const int scored = Model().BallsScored();
        const BasketBall::Aim aim = AimAtHoop();
        Throw(aim);
        Await("the basket", [&] { return Model().BallsScored() > scored; }, Frames(4));
    }

    void MissOne() {
        AwaitRound();
        const int misses = Model().Misses();
        Throw({.angle = glm::radians(60.0f), .force = 0.6f});
        Await("the miss to count", [&] { return Model().Misses() > misses; }, Frames(5));
    }
};

TEST_F(BasketballTest, IsWonFromTheHubAfterMisses) {
    EnterGame(kGame);
    PressPlay();
    AwaitRound();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "the first round shows how to pull";
    MissOne();
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the hand goes at the first aim and does not come back";
    MissOne();
    for (int basket = 0; basket < 5; ++basket) ScoreOne();
    EXPECT_EQ(Model().Misses(), 2);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(BasketballTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    PressPlay();
    for (int basket = 0; basket < 5; ++basket) ScoreOne();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(BasketballTest, TheBallFliesWhereTheDotsSaid) {
    JumpIntoGame(kGame);
    PressPlay();
    AwaitRound();
    const BasketBall::Aim aim{.angle = glm::radians(55.0f), .force = 1.6f};
    const std::vector<Vec2> dots = Ball()->Trajectory(aim.angle, aim.force);
    Throw(aim);
    // The dots begin where the wind-up will launch the ball, half a second after the release.
    Await("the launch", [] { return Ball()->GetComponent<Body>()->Type() == BodyType::Dynamic; });
    const Vec2 top = *std::max_element(dots.begin(), dots.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    Vec2 flown{0, -1e9f};
    while (Ball()->GetComponent<Body>()->Velocity().y > 0) {
        Step(1);
        if (Ball()->GetObject().Position().y > flown.y) flown = Vec2(Ball()->GetObject().Position());
    }
    // The simulation's steps lose a little height; a preview that spread the wind-up over the flight would be a unit
    // out across.
    EXPECT_NEAR(flown.y, top.y, 0.1f) << "the ball rises as high as its preview";
    EXPECT_NEAR(flown.x, top.x, 0.1f) << "and turns over where it does";
}

TEST_F(BasketballTest, ABallThroughTheHoopCountsOnceWhenItLandsAndAPressAloneThrowsNothing) {
    JumpIntoGame(kGame);
    // Before play, a pull throws nothing.
    Throw({.angle = glm::radians(60.0f), .force = 1.5f});
    Step(Frames(1));
    EXPECT_EQ(Ball()->GetComponent<Body>()->Type(), BodyType::Kinematic);
    PressPlay();
    ScoreOne();
    Await("the next round", [] { return Ball()->TouchesActive(); }, Frames(4));
    EXPECT_EQ(Model().BallsScored(), 1);
    EXPECT_EQ(Model().Misses(), 0) << "the floor after the hoop is no miss";
}

}  // namespace
