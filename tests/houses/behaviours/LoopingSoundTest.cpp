#include "houses/behaviours/LoopingSound.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "app/audio/AudioManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "support/HouseTest.h"
#include "support/SoundTest.h"

namespace mimsy {
namespace {

using namespace engine;

class LoopingSoundTest : public SoundTest {
protected:
    void SetUp() override { Boot(); }

    static wick::GameAudio Water() { return wick::GameAudio(Clip("sounds/water"), false); }
    static auto CountWater() {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == "water";
        });
    }
};

TEST_F(LoopingSoundTest, GoesOnUntilStoppedAndNeverTwice) {
    LoopingSound pour;
    pour.Start(Water());
    pour.Start(Water());
    Wait(Clip("sounds/water")->Length() + 0.5f);
    EXPECT_TRUE(pour.IsPlaying()) << "it loops, whatever its clip says";
    EXPECT_EQ(CountWater(), 1);
    pour.Stop();
    Step();
    EXPECT_EQ(CountWater(), 0);
    EXPECT_FALSE(pour.IsPlaying());
}

TEST_F(LoopingSoundTest, WithEffectsMutedItHasNothingToStop) {
    wick::AudioCoreManager::Get()->SetSfxMute();
    ASSERT_TRUE(wick::AudioCoreManager::Get()->IsSfxMuted());
    LoopingSound pour;
    pour.Start(Water());
    EXPECT_FALSE(pour.IsPlaying());
    pour.Stop();
    pour.Stop();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

/// A sound placed where it runs, in a house.
class PlacedLoopingSoundTest : public HouseTest {
protected:
    void SetUp() override { EnterHouse(); }

    static Ref<AudioClip> Clip(const std::string& name) { return Assets::Load<AudioClip>("audio/sounds/" + name); }
    static Ref<AudioManager> Audio() { return AudioManager::Get(); }

    LoopingSound water;
};

TEST_F(PlacedLoopingSoundTest, RunsUntilItIsStoppedAndStartsOnlyOnce) {
    water.Start(Clip("water"), {});
    water.Start(Clip("water"), {});
    Step();
    EXPECT_TRUE(water.IsPlaying());
    const auto sources = Scenes::FindAll<AudioSource>();
    EXPECT_EQ(
        std::ranges::count_if(sources, [](const auto& s) { return s->IsPlaying() && s->Clip() == Clip("water"); }), 1);
    water.Stop();
    Step();
    EXPECT_FALSE(water.IsPlaying());
}

TEST_F(PlacedLoopingSoundTest, StartedWhileEffectsAreMutedItHasNoSourceAndStopsNothingElse) {
    Audio()->SetSfxMute();
    water.Start(Clip("water"), {});
    EXPECT_FALSE(water.IsPlaying());
    Audio()->SetSfxMute();

    // The child turns the sound back on and something else sounds: turning the water off leaves it be.
    const Ref<AudioSource> motor = Audio()->PlaySound(Clip("motor"), {}, false, true);
    ASSERT_TRUE(motor);
    water.Stop();
    Step();
    EXPECT_TRUE(motor && motor->IsPlaying());
}

}  // namespace
}  // namespace mimsy
