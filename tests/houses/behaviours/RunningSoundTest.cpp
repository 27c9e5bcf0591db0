/*
 * Checks that RunningSound plays its clip from one source between Start and Stop, inside a house.
 * A Start while effects are muted leaves it not running, and a later Stop must then touch no other
 * sound.
 */
#include "houses/behaviours/RunningSound.h"

#include "app/audio/AudioManager.h"
#include "engine/assets/Assets.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

class RunningSoundTest : public HouseTest {
protected:
    void SetUp() override { EnterHouse(); }

    static Ref<AudioClip> Clip(const std::string& name) { return Assets::Load<AudioClip>("audio/sounds/" + name); }
    static Ref<AudioManager> Audio() { return AudioManager::Get(); }

    RunningSound water;
};

TEST_F(RunningSoundTest, RunsUntilItIsStoppedAndStartsOnlyOnce) {
    water.Start(Clip("water"), {});
    water.Start(Clip("water"), {});
    Step();
    EXPECT_TRUE(water.IsRunning());
    const auto sources = Scenes::FindAll<AudioSource>();
    EXPECT_EQ(
        std::ranges::count_if(sources, [](const auto& s) { return s->IsPlaying() && s->Clip() == Clip("water"); }), 1);
    water.Stop();
    Step();
    EXPECT_FALSE(water.IsRunning());
}

TEST_F(RunningSoundTest, StartedWhileEffectsAreMutedItHasNoSourceAndStopsNothingElse) {
    Audio()->SetSfxMute();
    water.Start(Clip("water"), {});
    EXPECT_FALSE(water.IsRunning());
    // SetSfxMute toggles, so this second call turns the effects back on.
    Audio()->SetSfxMute();

    // The child turns the sound back on and something else sounds: turning the water off leaves it be.
    const Ref<AudioSource> motor = Audio()->PlaySound(Clip("motor"), {}, false, true);
    ASSERT_TRUE(motor);
    // The muted Start gave `water` no source. If it held on to one all the same, this Stop could
    // silence the motor.
    water.Stop();
    Step();
    EXPECT_TRUE(motor && motor->IsPlaying());
}

}  // namespace
}  // namespace mimsy
