#include "houses/behaviours/LoopingSound.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "support/SoundTest.h"

namespace mimsy {
namespace {

using namespace engine;

class LoopingSoundTest : public SoundTest {
protected:
    void SetUp() override { Boot(); }

    static wick::GameAudio Water() { return wick::GameAudio(Clip("sounds/water"), false); }
    static auto CountPlaying(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
    static auto CountWater() { return CountPlaying("water"); }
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

TEST_F(LoopingSoundTest, OneFromAPlaceInTheHouseStopsAloneAndNeverTwice) {
    const auto sizzle = Clip("sounds/water");
    const auto other = AudioManager::Get()->PlaySound(Clip("sounds/boing"), {1, 0}, false, true);
    LoopingSound grill;
    grill.StartAt(sizzle, {-1, 0});
    grill.StartAt(sizzle, {-1, 0});
    Wait(sizzle->Length() + 0.5f);
    EXPECT_TRUE(grill.IsPlaying());
    EXPECT_EQ(CountWater(), 1);

    grill.Stop();
    grill.Stop();
    Step();
    EXPECT_EQ(CountWater(), 0);
    EXPECT_EQ(CountPlaying("boing"), 1) << "it stopped another sound of the house";
    AudioManager::Get()->StopSound(other);
}

TEST_F(LoopingSoundTest, WithEffectsMutedItHasNothingToStop) {
    wick::AudioCoreManager::Get()->SetSfxMute();
    ASSERT_TRUE(wick::AudioCoreManager::Get()->IsSfxMuted());
    const auto other = AudioManager::Get()->PlaySound(Clip("sounds/boing"), {1, 0}, false, true);
    for (const bool positional : {false, true}) {
        LoopingSound pour;
        if (positional) {
            pour.StartAt(Clip("sounds/water"), {0, 0});
        } else {
            pour.Start(Water());
        }
        EXPECT_FALSE(pour.IsPlaying());
        pour.Stop();
        pour.Stop();
    }
    EXPECT_FALSE(other);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mimsy
