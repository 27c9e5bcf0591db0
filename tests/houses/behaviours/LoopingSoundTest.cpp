/*
 * Checks that LoopingSound keeps one clip sounding from Start to Stop, by counting the audio
 * sources that are playing it. Start may be called again while it sounds, and Stop when nothing
 * does.
 */
#include "houses/behaviours/LoopingSound.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/audio/AudioSource.h"
#include "support/SoundTest.h"

namespace mimsy {
namespace {

using namespace engine;

class LoopingSoundTest : public SoundTest {
protected:
    void SetUp() override { Boot(); }

    // The flag is false, yet the sound must still loop. Waiting for the clip's length plus 0.5
    // shows it, as a single pass would be over by then.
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

}  // namespace
}  // namespace mimsy
