/*
 * Checks that a SoundLoop keeps to one audio source through starts, stops, pauses and changes of
 * clip, both by looking at the source and by listening to the output. Prepare or Start obtains the
 * source, and later calls reuse it. While effects are muted, Start obtains none. A test counts the
 * sources in the scene to see that none pile up.
 */
#include "minigames/kit/SoundLoop.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "support/SoundTest.h"

namespace mimsy {
namespace {

using namespace engine;

class SoundLoopTest : public SoundTest {
protected:
    SoundLoopTest() {
        // The manager is in place before a test body runs; the mute test reaches it through
        // AudioManager::Get.
        Scenes::KeepAcrossLoads(*Spawn("extends: audio/manager"));
        Step();
    }

    static int Sources() { return static_cast<int>(Scenes::FindAll<AudioSource>().size()); }
};

TEST_F(SoundLoopTest, StartingAgainAndAgainPlaysOneSource) {
    SoundLoop loop;
    EXPECT_FALSE(loop.Source()) << "nothing before the first start";
    // Counted before the first start, so that the sources other objects hold do not matter.
    const int before = Sources();
    loop.Start(Clip("sounds/motor"));
    const Ref<AudioSource> first = loop.Source();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Loops());
    EXPECT_GT(Listen(), kAudible);
    for (int stroke = 0; stroke < 10; ++stroke) {
        loop.Stop();
        EXPECT_FALSE(loop.IsPlaying());
        // The frames between stop and start let a source that was dropped or added show up in the
        // final count.
        Step(3);
        loop.Start(Clip("sounds/motor"));
        EXPECT_TRUE(loop.IsPlaying()) << stroke;
        Step(3);
    }
    EXPECT_EQ(loop.Source(), first) << "the same source every time";
    EXPECT_EQ(Sources(), before + 1) << "no stopped sources left behind";
    loop.Stop();
    EXPECT_LT(Listen(), kInaudible);
}

TEST_F(SoundLoopTest, APreparedLoopIsSilentAndAPauseGoesOnFromWhereItWas) {
    SoundLoop loop;
    loop.Prepare(Clip("sounds/motor"));
    ASSERT_TRUE(loop.Source()) << "held from the beginning";
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_LT(Listen(), kInaudible);
    loop.Start(Clip("sounds/motor"));
    EXPECT_GT(Listen(), kAudible);
    loop.Pause();
    EXPECT_TRUE(loop.Source()->IsPaused());
    EXPECT_LT(Listen(), kInaudible);
    // The volume is set while the loop is paused and must still hold after it resumes.
    loop.SetVolume(0.5f);
    loop.Start(Clip("sounds/motor"));
    EXPECT_FALSE(loop.Source()->IsPaused()) << "on from the pause";
    EXPECT_EQ(loop.Source()->Volume(), 0.5f);
    EXPECT_GT(Listen(), kAudible);
    loop.Pause();
    // Stop has to end the pause as well, or the next Start would find the loop still held.
    loop.Stop();
    loop.Start(Clip("sounds/motor"));
    EXPECT_TRUE(loop.IsPlaying()) << "a stop after a pause still starts again";
}

TEST_F(SoundLoopTest, AnotherClipTakesOverTheSameSource) {
    SoundLoop loop;
    loop.Start(Clip("sounds/motor"));
    loop.Start(Clip("sounds/water"));
    EXPECT_EQ(loop.Source()->Clip(), Clip("sounds/water"));
    EXPECT_TRUE(loop.IsPlaying());
    loop.Start({});
    EXPECT_EQ(loop.Source()->Clip(), Clip("sounds/water")) << "no clip leaves the loop as it was";
}

TEST_F(SoundLoopTest, HoldsNoSourceWhileEffectsAreMuted) {
    // SetSfxMute is a switch: this call mutes the effects, and the same call further down brings
    // them back.
    AudioManager::Get()->SetSfxMute();
    SoundLoop loop;
    const int before = Sources();
    loop.Start(Clip("sounds/motor"));
    loop.Stop();
    loop.Start(Clip("sounds/motor"));
    EXPECT_FALSE(loop.Source());
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(Sources(), before);
    AudioManager::Get()->SetSfxMute();
    loop.Start(Clip("sounds/motor"));
    EXPECT_TRUE(loop.IsPlaying()) << "heard again once the effects are back";
}

}  // namespace
}  // namespace mimsy
