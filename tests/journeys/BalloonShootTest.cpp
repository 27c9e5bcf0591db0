/*
 * Plays the balloon game with real pulls on the slingshot, and checks scoring, waves and missions
 * on models of their own. A shot turns a world point into a pull, the pull into pixels, and then
 * waits until no ball is left. Pulls count only after PressPlay, so the tests that play call it
 * first. Balloons hung by the fixture report to nobody, which keeps the score and the waves out of
 * tests about aiming.
 */
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/balloon_shoot/BalloonControl.h"
#include "minigames/balloon_shoot/BalloonPopMission.h"
#include "minigames/balloon_shoot/BalloonProjectile.h"
#include "minigames/balloon_shoot/BalloonRender.h"
#include "minigames/balloon_shoot/BalloonShootControl.h"
#include "minigames/balloon_shoot/SlingshotController.h"
#include "minigames/balloon_shoot/SlingshotView.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Balloon Shoot";

class BalloonShootTest : public ArcadeTest {
protected:
    // Looked up on each call, so a reading after Retry comes from the control that is in the scene
    // by then.
    static BalloonShootModel& Model() { return Find<BalloonShootControl>()->Model(); }
    static Vec2 Pouch() { return Find<SlingshotView>()->LaunchPoint(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }

    /// Pulls the pouch away from the point, lets go, and waits for the ball to land.
    void ShootAt(Vec2 target) {
        // The ball flies against the pull and DistanceMultiplier times as far, so the way to the
        // target is reversed and divided. With a multiplier of 12, a target 6 above the pouch
        // takes a pull of 0.5 downwards.
        const Vec2 pull = (Pouch() - target) / Find<SlingshotController>()->Model().DistanceMultiplier;
        Drag(PixelAt(Pouch()), PixelAt(Pouch() + pull), 8);
        // This also holds when the pull launched nothing, so refused shots can use the same
        // helper.
        Await("the ball to land", [] { return !Find<BalloonProjectile>(); });
    }

    static Ref<BalloonControl> BalloonInSight() {
        for (const auto& balloon : Find<BalloonShootControl>()->GetComponentsInDescendants<BalloonControl>()) {
            const float height = balloon->GetObject().Position().y;
            // Returns the first balloon strictly between these heights; when there is none the
            // result is empty, and PopOne waits on that.
            if (height > -1 && height < 3) return balloon;
        }
        return {};
    }

    void PopOne() {
        Await("a balloon", [] { return static_cast<bool>(BalloonInSight()); });
        // The aim is taken once and the balloon may drift on while the ball flies, so a shot is
        // allowed to miss.
        ShootAt(BalloonInSight()->GetObject().Position());
    }

    void PopUntilWon() {
        // Twenty shots bound the loop; a game not won by then fails in the checks that follow.
        for (int shot = 0; shot < 20 && Model().IsGameRunning(); ++shot) PopOne();
    }

    /// One that hangs still and counts for nothing.
    Ref<BalloonControl> HangBalloon(Vec2 position, int health = 1, BalloonType type = BalloonType::NORMAL) {
        const auto balloon = Spawn("extends: minigames/balloon_shoot/balloon")->GetComponent<BalloonControl>();
        balloon->GetObject().SetPosition(position);
        // With callbacks that do nothing, a pop of this balloon does not reach the game's model.
        const auto ignore = [](const SharedBalloon&) {};
        balloon->Initialize(std::make_shared<BalloonModel>(1e6f, health, 1, type), ignore, ignore);
        return balloon;
    }
};

TEST_F(BalloonShootTest, IsWonFromTheHubAndPlayedAgain) {
    EnterGame(kGame);
    PressPlay();
    PopUntilWon();
    // A normal pop is worth 100 and a special one 200: three normal and one special make 500.
    EXPECT_EQ(Model().Score(), 100 * Model().NormalPops() + 200 * Model().SpecialPops());
    EXPECT_EQ(Model().Result(), GameResult::PERFECT);

    Press(PixelAt(Pouch()));
    // Time enough for a marker, had the pull been taken.
    Step(2);
    EXPECT_FALSE(Find("Marker")) << "the slingshot takes no pull after the end";
    Release();
    Await("Vexie's jump", [] { return Find("Vexie/Picture")->GetComponent<Puppet>()->CurrentName() == "Common/jump"; });
    EXPECT_TRUE(Camera::Main()->View().Contains(Find("Vexie")->Position()));
    EXPECT_EQ(Find<ProgressbarRender>()->Value(), 1);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    Retry();
    // The score must be back at 0 before play starts again.
    EXPECT_EQ(Model().Score(), 0);
    PressPlay();
    PopOne();
    EXPECT_GT(Model().Score(), 0);
    LeaveGame();
}

TEST_F(BalloonShootTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    PressPlay();
    PopUntilWon();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(BalloonShootTest, TheSlingshotWaitsForTheCountdownAndShootsAgainstThePull) {
    JumpIntoGame(kGame);
    const Ref<BalloonControl> near = HangBalloon(Pouch() + Vec2(0, 1.6f));
    const Ref<BalloonControl> far = HangBalloon(Pouch() + Vec2(0, 6.5f), /*health=*/2);
    // A pull before PressPlay must cost the balloon no health, and no wave may have started.
    ShootAt(far->GetObject().Position());
    EXPECT_EQ(far->Model().Health(), 2);
    EXPECT_THAT(Model().ActiveBalloons(), testing::IsEmpty());

    PressPlay();
    // Both balloons hang straight above the pouch, at 1.6 and 6.5. The aim at 7 sends the ball
    // past the near one to the far one.
    ShootAt(Pouch() + Vec2(0, 7));
    EXPECT_TRUE(near) << "the ball passes in front of what it meets early";
    const auto left = far->GetComponentsInDescendants<BalloonRender>();
    // One hit takes one of the two balloons in the bunch; the assertion guards the access to
    // left[0] below.
    ASSERT_EQ(left.size(), 1);
    Await("the last of a bunch to stand upright",
          [&] { return std::abs(DeltaAngle(0, left[0]->GetObject().Angle())) < 0.01f; });
    ShootAt(Pouch() + Vec2(0, 7));
    EXPECT_FALSE(far);
}

TEST_F(BalloonShootTest, BalloonsThatGetAwayLeaveOutOfSightAndScoreNothing) {
    JumpIntoGame(kGame);
    PressPlay();
    const SharedBalloon first = Model().ActiveBalloons().at(0);
    const Ref<BalloonControl> balloon = Find<BalloonControl>();
    float height = 0;
    // The height is noted at each poll while the balloon exists, because its position cannot be
    // read once it is gone.
    const auto isGone = [&] {
        if (balloon) height = balloon->GetObject().Position().y;
        return !balloon;
    };
    Await("the balloon to leave", isGone, Frames(21));
    // It must be more than a unit above the tallest view when it goes, or the child would see it
    // vanish.
    EXPECT_GT(height, Camera::kTallHalfHeight + 1);
    EXPECT_THAT(Model().ActiveBalloons(), testing::Not(testing::Contains(first)));
    EXPECT_EQ(Model().Score(), 0);
}

TEST_F(BalloonShootTest, ABombBurstsAndCostsPointsDownToNothing) {
    JumpIntoGame(kGame);
    PressPlay();
    const Ref<BalloonControl> bomb = HangBalloon(Pouch() + Vec2(0, 6.5f), /*health=*/1, BalloonType::BOMB);
    ShootAt(Pouch() + Vec2(0, 7));
    EXPECT_FALSE(bomb);

    // No wave brings one, so it takes the place of a balloon that the model knows.
    BalloonShootModel model;
    // The model holds this same shared balloon, so overwriting what it points to turns a known
    // balloon into a bomb.
    const SharedBalloon balloon = model.SpawnBalloon().front();
    *balloon = *model.CreateBalloon(BalloonType::BOMB);
    model.AddScore(150);
    // Each bomb costs 100: 150 falls to 50, and the next would give -50 but stops at 0. The same
    // balloon can be popped twice because popping alone does not remove it from the model.
    for (const int score : {50, 0}) {
        model.OnBalloonPopped(balloon);
        EXPECT_EQ(model.Score(), score);
    }
    EXPECT_EQ(model.BombPops(), 2);
}

TEST_F(BalloonShootTest, WavesFillTheSkyToEightOfWhichTwoAtMostAreSpecial) {
    BalloonShootModel model;
    // Four waves of two make eight, so the fifth finds the sky full and brings nothing.
    for (int wave = 0; wave < 4; ++wave) EXPECT_EQ(model.SpawnBalloon().size(), 2);
    EXPECT_THAT(model.SpawnBalloon(), testing::IsEmpty());

    int mostSpecial = 0;
    for (int wave = 0; wave < 50; ++wave) {
        // A copy of the shared pointer, so the balloon outlives its removal from the model.
        const SharedBalloon oldest = model.ActiveBalloons().front();
        // Removal comes before the pop on purpose: the pop must then score nothing, and the one
        // free place is filled by a wave of one.
        model.RemoveBalloon(oldest);
        model.OnBalloonPopped(oldest);
        EXPECT_EQ(model.SpawnBalloon().size(), 1);
        mostSpecial = std::max(mostSpecial, model.ActiveCount(BalloonType::SPECIAL));
    }
    // Exactly 2 shows both that the limit is reached and that it is not passed.
    EXPECT_EQ(mostSpecial, 2);
    EXPECT_EQ(model.Score(), 0) << "a balloon that is gone cannot be popped";
}

TEST_F(BalloonShootTest, MissionsCountPopsOfOneType) {
    // Both missions count special pops and differ in direction: the first is met from one pop
    // upwards, the second only while there are none.
    AddContent("test/missions", R"(
each: {class: BalloonPopMission, missionName: test, balloonType: SPECIAL, completionsNeeded: 9}
assets:
  at_least_one: {numberToPop: 1}
  none: {numberToPop: 0, lessOrEqual: true})");
    const auto atLeastOne = Assets::Load<BalloonPopMission>("test/missions/at_least_one");
    const auto none = Assets::Load<BalloonPopMission>("test/missions/none");
    BalloonShootModel model;
    // Nothing is removed here, so four waves are all that fit. The loop stops after the first wave
    // with a special balloon, where both answers must flip.
    for (int wave = 0; wave < 4 && model.SpecialPops() == 0; ++wave) {
        EXPECT_FALSE(atLeastOne->CheckProgress(model));
        EXPECT_TRUE(none->CheckProgress(model));
        for (const SharedBalloon& balloon : model.SpawnBalloon()) model.OnBalloonPopped(balloon);
    }
    EXPECT_TRUE(atLeastOne->CheckProgress(model));
    EXPECT_FALSE(none->CheckProgress(model));
}

TEST(SlingshotModelTest, APullIsLimitedAndNeverAimsDownwards) {
    const SlingshotModel model;
    const auto shot = [&](Vec2 pull) { return model.CalculateDestination({}, model.CalculateSwipeVector({}, pull)); };
    // Each part of the pull is multiplied by -12: 0.5 and -1 give -6 and 12.
    EXPECT_TRUE(Approximately(shot({0.5f, -1}), Vec2(-6, 12)));
    // A pull of 8 is cut to a length of 3, and 3 times 12 is 36.
    EXPECT_TRUE(Approximately(shot({0, -8}), Vec2(0, 36)));
    // Pulling up would aim at -24, so the height becomes 0 while the sideways 12 stays.
    EXPECT_TRUE(Approximately(shot({-1, 2}), Vec2(12, 0)));
}

}  // namespace
