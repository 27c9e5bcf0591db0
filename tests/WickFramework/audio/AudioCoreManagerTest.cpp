/*
 * Plays sounds, music and narration through one AudioCoreManager and judges them by the loudness
 * of the recorded mix as well as by the state of the sources. The manager is spawned for each test
 * with three mixer groups and French as its language. Timing matters throughout, since fades,
 * crossfades and queued lines progress only as Wait, Step, Listen or Record let time pass.
 */
#include "WickFramework/audio/AudioCoreManager.h"

#include "support/SoundTest.h"

namespace wick {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

// Used for waiting and listening, and separate from the manager's own constant of the same name.
// If the manager's crossfade grew longer than this, the waits below would end too early.
constexpr float kCrossfadeSeconds = 1.6f;

class AudioCoreManagerTest : public SoundTest {
protected:
    AudioCoreManagerTest() {
        // Some tests load other scenes, and the manager has to outlive them.
        Scenes::KeepAcrossLoads(
            *Spawn("AudioCoreManager: {_musicGroup: audio/groups/music, _sfxGroup: "
                   "audio/groups/effects, _narrationsGroup: audio/groups/narration}"));
        audio = AudioCoreManager::Get();
        audio->SetCurrentLanguage("fr");
    }

    static Ref<AudioSource> Narrator() { return Find("ASource_Narrations")->GetComponent<AudioSource>(); }
    // An empty string stands for silence, so one comparison covers both whether a line is playing
    // and which one.
    static std::string Spoken() { return Narrator()->IsPlaying() ? Narrator()->Clip()->Path() : ""; }
    // For "fr" and "go" this loads Narrations/fr/go, the recording expected when narration/go is
    // requested.
    static Ref<AudioClip> Line(const std::string& language, const std::string& name) {
        return Assets::Load<AudioClip>("Narrations/" + language + "/" + name);
    }

    Ref<AudioCoreManager> audio;
};

TEST_F(AudioCoreManagerTest, APlainSoundPlaysOnceEvenIfAskedToLoop) {
    audio->PlaySound(Clip("sounds/motor"), true);
    EXPECT_GT(Listen(), kAudible);
    // Listening has already used up part of the clip, so waiting its full length goes past the
    // end. A looping sound would still be heard.
    Wait(Clip("sounds/motor")->Length());
    EXPECT_LT(Listen(), kInaudible);
}

TEST_F(AudioCoreManagerTest, WithEffectsOffThereIsNoSourceAndFadingItIsHarmless) {
    audio->PlaySound(Clip("sounds/motor"));
    audio->SetSfxMute();
    const Ref<AudioSource> source = audio->PlaySoundAndGetSource(Clip("sounds/water"), true, true);
    // Callers get an empty reference while effects are off, and both fade calls must accept it.
    // The final check also covers the motor that was started before muting.
    EXPECT_FALSE(source);
    audio->FadeIn(source);
    audio->FadeOut(source);
    EXPECT_LT(Listen(), kInaudible);
}

TEST_F(AudioCoreManagerTest, AHeldSoundFadesInAndOut) {
    const Ref<AudioSource> source = audio->PlaySoundAndGetSource(Clip("sounds/motor"), true, true);
    // Recorded right at the start, while the fade is still raising the volume, to compare with the
    // level half a second later.
    const float rising = Loudness(Record(0.15f));
    Wait(0.5f);
    // The motor is loud enough for the mix's leveller to hold its full level back a little.
    EXPECT_GT(Listen(), 1.5f * rising);
    audio->FadeOut(source);
    Wait(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioCoreManagerTest, SpentSourcesAreRemovedButAHeldOneLastsAsLongAsItsScene) {
    AddContent("elsewhere", "scene: Elsewhere");
    Scenes::Load("Elsewhere");
    Step(5);
    GameAudio varied(Clip("sounds/pop"), false);
    varied.RandomPitch = true;
    varied.Play();
    // The two ways of playing name their sources differently: Play makes AudioSource_pop, while
    // PlayAndGetSource makes ASource_pop. The lookups below rely on that.
    ASSERT_TRUE(Find("AudioSource_pop"));
    const Ref<AudioSource> held = varied.PlayAndGetSource();
    const Ref<AudioSource> looping = audio->PlaySoundAndGetSource(Clip("sounds/motor"), false, true);
    Wait(2);
    // After 2 s the source made by Play is gone, while the one handed to the caller still exists
    // although its sound is short.
    EXPECT_FALSE(Find("AudioSource_pop"));
    EXPECT_TRUE(held);

    // Loading the scene afresh removes the held source, but the looping one obtained from the
    // manager plays on.
    Scenes::Load("Elsewhere");
    Step(5);
    EXPECT_FALSE(Find("ASource_pop"));
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(AudioCoreManagerTest, StopEverythingAlsoStopsASoundStartedInTheSameFrame) {
    audio->PlayMusic(Clip("music/town"));
    audio->PlayNarration(Clip("narration/well_done"));
    audio->PlaySound(Clip("sounds/water"));
    audio->StopEverything();
    // Requested after the stop but still in the same frame, this sound has to stay silent too.
    audio->PlaySoundAndGetSource(Clip("sounds/motor"), false, true);
    EXPECT_LT(Listen(), kInaudible);
}

TEST_F(AudioCoreManagerTest, MusicCrossfadesWithoutAGapAndCanGoBack) {
    const Ref<AudioSource> town = audio->PlayMusic(Clip("music/town"));
    Wait(0.5f);
    const Ref<AudioSource> hub = audio->PlayMusic(Clip("music/hub"));
    EXPECT_EQ(hub->Clip(), Clip("music/hub"));
    constexpr int kStretches = 8;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        // The fade is cut into eight equal recordings, and a gap in any of them would fail. At
        // index 4 five eighths have passed, and both sources must be running.
        EXPECT_GT(Loudness(Record(AudioCoreManager::kCrossfadeSeconds / kStretches)), kAudible) << stretch;
        if (stretch == kStretches / 2) EXPECT_TRUE(town->IsPlaying() && hub->IsPlaying());
    }
    Wait(0.1f);
    EXPECT_FALSE(town->IsPlaying());

    audio->PlayPreviousMusic();
    Wait(kCrossfadeSeconds);
    // Going back uses the same two sources with their roles exchanged, so town resumes with its
    // own clip.
    EXPECT_TRUE(town->IsPlaying());
    EXPECT_EQ(town->Clip(), Clip("music/town"));
    EXPECT_FALSE(hub->IsPlaying());
}

TEST_F(AudioCoreManagerTest, MusicStepsBackWhileALineIsSpokenAndComesBackAfter) {
    const Ref<MixerGroup> music = Assets::Load<MixerGroup>("audio/groups/music");
    audio->PlayMusic(Clip("music/town"));
    audio->PlayNarration(Clip("narration/you_are_a_star"));
    Wait(0.4f);
    // Decibels become a gain through 10^(dB/20); -20 dB, for example, would be 0.1.
    EXPECT_NEAR(music->Gain(), std::pow(10.0f, AudioCoreManager::kDuckingDecibels / 20), 0.01f);
    // Together with the 0.4 s already waited, this ends about 0.4 s after the line does. The music
    // is still on its way up then and needs the further second to reach exactly 1.
    Wait(Line("fr", "you_are_a_star")->Length());
    EXPECT_LT(music->Gain(), 1.0f);
    Wait(1);
    EXPECT_EQ(music->Gain(), 1.0f);
}

TEST_F(AudioCoreManagerTest, AFadedLineDiesAwayAndTheNextIsHeardInFull) {
    audio->PlayNarration(Clip("narration/you_are_a_star"));
    // This line waits behind the first. The fade must discard it as well, or it would be speaking
    // when silence is expected below.
    audio->PlayNarration(Clip("narration/great"));
    Wait(0.3f);
    const float spoken = Listen(0.1f);
    audio->FadeOutNarration();
    Wait(AudioCoreManager::kNarrationFadeSeconds / 2);
    EXPECT_NE(Spoken(), "");
    const float fading = Listen(0.05f);
    EXPECT_LT(fading, spoken * 0.8f);
    EXPECT_GT(fading, kAudible / 4);
    Wait(AudioCoreManager::kNarrationFadeSeconds / 2);
    EXPECT_EQ(Spoken(), "");

    audio->PlayNarration(Clip("narration/great"));
    // The fade must not leave the narrator turned down for the next line.
    EXPECT_EQ(Narrator()->Volume(), 1.0f);
}

TEST_F(AudioCoreManagerTest, MusicStartedWhileMutedIsHeardAfterUnmuting) {
    audio->SetMusicMute();
    audio->PlayMusic(Clip("music/town"));
    EXPECT_LT(Listen(), kInaudible);
    // The same call switches the mute on and off. Music requested in between has to be running
    // already, because nothing starts it again here.
    audio->SetMusicMute();
    EXPECT_GT(Listen(), kAudible);
}

TEST_F(AudioCoreManagerTest, AMuteOrAStopDuringACrossfadeHolds) {
    audio->PlayMusic(Clip("music/town"));
    audio->PlayMusic(Clip("music/hub"));
    Wait(0.2f);
    audio->SetMusicMute();
    // Listening lasts the whole crossfade because the fade still in progress could raise the
    // volume again after the mute.
    EXPECT_LT(Listen(kCrossfadeSeconds), kInaudible);
    audio->SetMusicMute();
    EXPECT_GT(Listen(), kAudible);

    audio->PlayMusic(Clip("music/town"));
    Wait(0.2f);
    audio->StopMusic();
    EXPECT_LT(Listen(kCrossfadeSeconds), kInaudible);
}

TEST_F(AudioCoreManagerTest, MusicIsHeardAgainAfterAFadingPauseOrStop) {
    const Ref<AudioSource> music = audio->PlayMusic(Clip("music/town"));
    audio->PauseMusic(true);
    Wait(0.9f);
    EXPECT_TRUE(music->IsPaused());
    audio->ResumeMusic(true);
    Wait(0.9f);
    EXPECT_GT(Listen(), kAudible);

    audio->StopMusic(true);
    Wait(0.9f);
    EXPECT_LT(Listen(), kInaudible);
    audio->PlayMusic(Clip("music/hub"));
    // The earlier stop faded the music to silence, so the next piece has to bring the volume back
    // up.
    Wait(kCrossfadeSeconds);
    EXPECT_GT(Listen(), kAudible);
}

TEST_F(AudioCoreManagerTest, NarrationsAreTranslatedAndTakeTurns) {
    audio->PlayNarration(Clip("narration/well_done"));
    audio->PlayNarration(Clip("narration/great"));
    audio->PlayNarration(Clip("narration/almost"));
    EXPECT_EQ(Spoken(), Line("fr", "well_done")->Path());
    EXPECT_GT(Listen(), kAudible);
    // Ends just the current line. The next in the queue begins a step later.
    audio->StopNarrations();
    Step();
    EXPECT_EQ(Spoken(), Line("fr", "great")->Path());

    // These arguments make the line cut in on "great" at once. The waiting "almost" is dropped as
    // well, since nothing follows when "go" ends.
    audio->PlayNarration(Clip("narration/go"), true, false, false, true);
    EXPECT_EQ(Spoken(), Line("fr", "go")->Path());
    Wait(Line("fr", "go")->Length() + 0.1f);
    EXPECT_EQ(Spoken(), "");
}

TEST_F(AudioCoreManagerTest, NarrationKeepsQuietWhenMutedRepeatedOrMissing) {
    audio->SetMusicMute();
    // Muted music keeps this line quiet too. The refused attempt must not count as a repeat,
    // because the identical call after unmuting is heard.
    audio->PlayNarration(Clip("narration/go"), true, true);
    EXPECT_EQ(Spoken(), "");
    audio->SetMusicMute();

    audio->PlayNarration(Clip("narration/go"), true, true);
    EXPECT_NE(Spoken(), "");
    audio->StopNarrations();
    // Four requests in a row that give no narration: a repeat of the last line, a clip without a
    // French recording, no clip at all, and earlier music that does not exist. The last two are
    // reported as problems, the missing recording as a plain log entry.
    audio->PlayNarration(Clip("narration/go"), true, true);
    audio->PlayNarration(Clip("sounds/pop"));
    audio->PlayNarration(nullptr);
    audio->PlayPreviousMusic();
    EXPECT_EQ(Spoken(), "");
    EXPECT_THAT(Logged(), Contains("Narration not found! CurrentLanguage: fr"));
    EXPECT_THAT(TakeProblems(), ElementsAre("Trying to play a missing clip!", "Last played music is null"));
}

}  // namespace
}  // namespace wick
