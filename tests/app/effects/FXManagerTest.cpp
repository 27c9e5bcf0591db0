/*
 * Effects are triggered on the game's main object and judged by two things: whether they can be
 * heard and how many effect objects hang below the manager. Sounds are limited in how often they
 * may repeat, particles are not, so the tests count the two separately.
 */
#include "app/effects/FXManager.h"

#include "app/audio/AudioManager.h"
#include "engine/effects/Particles.h"
#include "support/SoundTest.h"

namespace mimsy {
namespace {

class FXManagerTest : public SoundTest {
protected:
    FXManagerTest() {
        Spawn("extends: boot/main");
        fx = FXManager::Get();
        Step();
    }

    /// Whether the call makes a sound. Whatever sounded before is cut off first.
    bool Sounds(const std::function<void()>& call);
    // One child of the manager is not an effect, which is why the second effect is child 2.
    int Effects() const { return fx->GetObject().ChildCount() - 1; }

    Ref<FXManager> fx;
};

// Each call takes a quarter of a second of game time, which counts towards the rests being tested.
bool FXManagerTest::Sounds(const std::function<void()>& call) {
    AudioManager::Get()->StopEverything();
    Wait(0.1f);
    call();
    return Listen(0.15f) > kAudible;
}

TEST_F(FXManagerTest, StepSoundsRestForASecondUnlessForcedButParticlesAlwaysShow) {
    const auto step = [this] { fx->GameGoodStepFX(Vec2(1, 2), 0.5f); };
    EXPECT_TRUE(Sounds(step));
    EXPECT_FALSE(Sounds(step));
    ASSERT_EQ(Effects(), 2);
    EXPECT_EQ(fx->GetObject().Child(2)->Position(), engine::Vec3(1, 2, 0));
    EXPECT_EQ(fx->GetObject().Child(2)->LocalScale().x, 0.5f);
    EXPECT_TRUE(Sounds([this] { fx->ExtendedGameGoodStepFX({}, 0, false, false, /*force=*/true); }));

    Wait(3);
    EXPECT_EQ(Effects(), 0);
    EXPECT_TRUE(Sounds(step));
}

TEST_F(FXManagerTest, TheNarratorSpeaksAgainASecondAfterTheFirstLine) {
    EXPECT_TRUE(Sounds([this] { fx->NarratorCheering(); }));
    // With the time spent listening, the second attempt comes about 0.55 seconds after the first
    // line and the third about 1.1 seconds after it.
    Wait(0.3f);
    EXPECT_FALSE(Sounds([this] { fx->NarratorCheering(); }));
    Wait(0.3f);
    EXPECT_TRUE(Sounds([this] { fx->NarratorWrong(); }));
}

TEST_F(FXManagerTest, MergeBurstsAreUsedAgain) {
    fx->MergeParticles({1, 0});
    fx->MergeParticles({2, 0});
    Wait(3);
    EXPECT_FALSE(fx->GetComponentInDescendants<engine::Particles>());

    fx->MergeParticles({3, 0});
    Step(2);
    // Two bursts were made before and are idle by now. A count still at 2 means one of them was
    // moved to the new place instead of a third being made.
    EXPECT_EQ(Effects(), 2);
    const auto burst = fx->GetComponentInDescendants<engine::Particles>();
    ASSERT_FALSE(burst->Living().empty());
    EXPECT_EQ(burst->GetObject().Position().x, 3);
}

}  // namespace
}  // namespace mimsy
