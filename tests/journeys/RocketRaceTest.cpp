#include <cmath>

#include "app/tips/HandView.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/results/GameResultController.h"
#include "minigames/rocket_race/NewRocketRaceControl.h"
#include "minigames/rocket_race/RocketRacePlayer.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Rocket Race";
/// Where the finger holds: in the open sky, clear of the buttons.
constexpr Vec2 kHoldAt{1, -1};
/// The heights that Fluffin can fly at without touching a bound.
constexpr float kLowest = -2.0f;
constexpr float kHighest = 1.3f;

class RocketRaceTest : public ArcadeTest {
protected:
    static NewRocketRaceControl& Control() { return *Find<NewRocketRaceControl>(); }
    static RocketRaceModel& Model() { return Control().Model(); }
    static RocketRacePlayer& Fluffin() { return *Control().PlayerData(); }
    static float FluffinY() { return Fluffin().GetObject().Position().y; }
    static float FluffinX() { return Fluffin().GetObject().Position().x; }
    static std::string FluffinAnimation() { return Control().View().PlayerSkeleton()->CurrentName(0); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }

    /// What has come into the sky with that tag, still to be met, nearest first.
    static std::vector<Ref<Object>> Ahead(std::string_view tag) {
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& thing : Find("Course")->Children()) {
            const bool met = !thing->GetComponent<Collider>() || !thing->GetComponent<Collider>()->IsEnabled();
            if (thing->Tag() == tag && !met && thing->Position().x > FluffinX() - 0.6f) found.push_back(thing);
        }
        std::ranges::sort(found, {}, [](const Ref<Object>& thing) { return thing->Position().x; });
        return found;
    }

    /// Whether Fluffin has met something with that tag.
    static bool Met(std::string_view tag) {
        return std::ranges::any_of(Find("Course")->Children(), [tag](const Ref<Object>& thing) {
            return thing->Tag() == tag && !thing->GetComponent<Collider>()->IsEnabled();
        });
    }

    /// A child's aim: the next star, unless a cloud comes first, which she flies round.
    static float StarsNotClouds() {
        const std::vector<Ref<Object>> stars = Ahead(RocketRacePlayer::kPowerUpTag);
        const std::vector<Ref<Object>> clouds = Ahead(RocketRacePlayer::kObstacleTag);
        const float starX = stars.empty() ? 1e9f : stars.front()->Position().x;
        if (!clouds.empty() && clouds.front()->Position().x < starX && clouds.front()->Position().x < FluffinX() + 7) {
            const float cloud = clouds.front()->Position().y;
            return cloud > -0.3f ? std::max(kLowest, cloud - 2) : std::min(kHighest, cloud + 2);
        }
        return stars.empty() ? -0.3f : std::clamp(stars.front()->Position().y, kLowest, kHighest);
    }

    /// Holds while Fluffin is below the aim and lets go above it, frame by frame, until the condition holds or the
    /// frames are over. Says whether it holds.
    bool FlyTowards(const std::function<float()>& aim, const std::function<bool()>& until, int frames = kPatience) {
        bool held = false;
        for (int frame = 0; frame < frames && !until(); ++frame) {
            const bool wanted = Control().CanPlayerInput() && FluffinY() < aim();
            if (wanted && !held) Press(PixelAt(kHoldAt));
            if (!wanted && held) Release();
            held = wanted;
            Step(1);
        }
        if (held) Release();
        return until();
    }

    void FlyTheRace() {
        (void)FlyTowards(StarsNotClouds, [] { return static_cast<bool>(Find<GameResultController>()); }, Frames(120));
    }
};

TEST_F(RocketRaceTest, IsWonFromTheHubByCatchingStarsAndMissingClouds) {
    EnterGame(kGame);
    PressPlay();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "a hand shows how to hold";
    ASSERT_TRUE(FlyTowards([] { return 1.0f; }, [] { return FluffinY() > 0.3f; }, Frames(3)));
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "holding takes the hand away";
    FlyTheRace();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(RocketRaceTest, IsWonWithTheSoundOff) {
    // While effects are muted the rocket's roar has no source: holding must not reach for one.
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    PressPlay();
    FlyTheRace();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(RocketRaceTest, IsLostToTheRivalWhenFluffinRestsOnTheGround) {
    JumpIntoGame(kGame);
    PressPlay();
    ASSERT_TRUE(FlyTowards([] { return 1.0f; }, [] { return FluffinY() > 0.3f; }, Frames(3)));
    ASSERT_FALSE(static_cast<bool>(Find<HandView>()));
    // Let go: she sinks to the meadow, where the race stands still and Vexie flies on.
    Await("Fluffin on the ground", [] { return Fluffin().IsColliding(); }, Frames(4));
    const float distance = Model().CurrentDistance();
    AwaitA<HandView>("the hand again, after a while on the ground", Frames(4.5f));
    EXPECT_EQ(WaitForResult(15), Outcome::Defeat);
    EXPECT_EQ(Model().Result(), GameResult::BAD);
    EXPECT_NEAR(Model().CurrentDistance(), distance, 0.01f) << "no distance is flown on the ground";
    EXPECT_FALSE(Control().View().FinalZoneSpawned());
}

TEST_F(RocketRaceTest, ACrashAndATurboShowTillTheyEnd) {
    JumpIntoGame(kGame);
    PressPlay();
    // Straight into the first cloud.
    const auto cloud = [] {
        const std::vector<Ref<Object>> clouds = Ahead(RocketRacePlayer::kObstacleTag);
        return clouds.empty() ? -0.3f : clouds.front()->Position().y - 0.2f;
    };
    ASSERT_TRUE(FlyTowards(cloud, [] { return Met(RocketRacePlayer::kObstacleTag); }, Frames(12)));
    // The cloud's collider goes off as it is met, and that ends the contact at once.
    Step(3);
    EXPECT_EQ(FluffinAnimation(), "RocketRace/crash");
    const auto star = [] {
        const std::vector<Ref<Object>> stars = Ahead(RocketRacePlayer::kPowerUpTag);
        return stars.empty() ? -0.3f : std::clamp(stars.front()->Position().y, kLowest, kHighest);
    };
    ASSERT_TRUE(FlyTowards(star, [] { return Fluffin().IsOnPowerUpEffect(); }, Frames(12)));
    Step(6);
    EXPECT_EQ(FluffinAnimation(), "RocketRace/turbo");
    Await("the turbo's end", [] { return !Fluffin().IsOnPowerUpEffect(); }, Frames(3));
    Step(1);
    EXPECT_EQ(FluffinAnimation(), "RocketRace/idle_fly");
}

TEST_F(RocketRaceTest, TheFinishJudgesTheRaceOnce) {
    JumpIntoGame(kGame);
    PressPlay();
    Model().SetCurrentDistance(89);  // near the end, to be quick
    const auto midSky = [] { return -0.3f; };
    ASSERT_TRUE(FlyTowards(midSky, [] { return !Control().CanPlayerInput(); }, Frames(15)));
    ASSERT_TRUE(Model().DoesUserWin()) << "Vexie was behind at the line";
    // The finish comes back over Fluffin once Vexie has flown on ahead: the race is decided already.
    Ref<Object> finish;
    for (const Ref<Object>& thing : Find("Course")->Children()) {
        if (thing->Tag() == RocketRacePlayer::kFinalZoneTag) finish = thing;
    }
    ASSERT_TRUE(finish);
    Step(Frames(1));
    finish->SetPosition(Vec2(FluffinX() + 4, 0));
    Step(2);
    finish->SetPosition(Vec2(FluffinX(), 0));
    Step(2);
    EXPECT_GT(Control().View().Enemy()->Position().x, FluffinX());
    EXPECT_TRUE(Model().DoesUserWin());
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(RocketRaceTest, ACrashOnTheGroundEndsWithFluffinStillHeldBack) {
    JumpIntoGame(kGame);
    PressPlay();
    const auto midSky = [] { return -0.3f; };
    ASSERT_TRUE(FlyTowards(midSky, [] { return !Ahead(RocketRacePlayer::kObstacleTag).empty(); }, Frames(8)));
    Await("Fluffin on the ground", [] { return Fluffin().IsColliding(); }, Frames(4));
    // The cloud drifts down onto her where she rests.
    Ahead(RocketRacePlayer::kObstacleTag).front()->SetPosition(Vec2(FluffinX(), FluffinY() + 0.5f));
    Await("the crash", [] { return FluffinAnimation() == "RocketRace/crash"; }, Frames(1));
    Await("the crash's end", [] { return FluffinAnimation() == "RocketRace/idle_fly"; }, Frames(1));
    const float distance = Model().CurrentDistance();
    Step(Frames(1));
    EXPECT_TRUE(Fluffin().IsColliding()) << "she is on the ground still";
    EXPECT_EQ(Model().CurrentDistance(), distance) << "and flies no further there";
}

TEST_F(RocketRaceTest, TheSceneryNeverRunsOut) {
    JumpIntoGame(kGame);
    PressPlay();
    // Long enough for every tile of the meadow to have gone round, through turbos and hold-ups.
    (void)FlyTowards(StarsNotClouds, [] { return false; }, Frames(25));
    const float halfWidth = Camera::Main()->HalfWidth();
    for (const std::string chain : {"FarHills", "Clouds", "Ground"}) {
        const float a = Find(chain + "A")->Position().x;
        const float b = Find(chain + "B")->Position().x;
        EXPECT_NEAR(std::abs(a - b), 18, 0.2f) << chain << " tiles are side by side";
        EXPECT_LT(std::min(a, b) - 9, -halfWidth) << chain << " covers the left of the screen";
        EXPECT_GT(std::max(a, b) + 9, halfWidth) << chain << " and the right";
    }
}

}  // namespace
