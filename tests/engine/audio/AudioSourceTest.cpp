/*
 * Plays clips through spawned audio sources and judges them by the recorded mix or by their
 * playing state. Loudness is compared as a ratio between two recordings, so the tests do not
 * depend on how loud a clip is by itself. Where a recording follows another sound, that sound is
 * stopped and listened out first. Other tests cover clips that keep time unheard, looping streams,
 * limits on copies, position in space, a missing file and the written wave file.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/VorbisReader.h"
#include "engine/storage/Files.h"
#include "support/SoundTest.h"

namespace engine {
namespace {

class AudioSourceTest : public SoundTest {
protected:
    // The fields go into the same flow map as the clip, so they must be written in flow style. The
    // comma left behind by empty fields is valid YAML.
    Ref<AudioSource> Playing(const std::string& clip, const std::string& fields = "") {
        return Spawn("AudioSource: {playsOnEnable: true, clip: audio/" + clip + ", " + fields + "}")
            ->GetComponent<AudioSource>();
    }

    /// The loudness of the first half second of a steady sound.
    float LoudnessWith(const std::string& fields) {
        // Quiet enough for the mixer's leveller to leave it alone.
        const bool hasGroup = fields.find("group") != std::string::npos;
        // A caller's own group replaces the default of -20 dB, as a map cannot hold the key twice.
        // Measurements without a group are therefore relative to -20 dB.
        const Ref<AudioSource> source = Playing("sounds/motor", hasGroup ? fields : fields + ", group: {Volume: -20}");
        const float loudness = Loudness(Record(0.5f));
        source->Stop();
        // Runs the mix on after the stop, so that no remainder of this sound counts in the next
        // measurement.
        Listen();
        return loudness;
    }
};

TEST_F(AudioSourceTest, EndsOnTimeWithoutReadingItsFileWhenNobodyListens) {
    const Ref<AudioSource> source = Playing("sounds/reward", "pitch: 2");
    // Pitch 2 halves the playing time. The two checks lie 0.05 s before and 0.05 s after the
    // expected end.
    Wait(source->Clip()->Length() / 2 - 0.05f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    // Time alone ended the sound: with no recording made, the clip was never loaded.
    EXPECT_FALSE(source->Clip()->IsLoaded());
}

TEST_F(AudioSourceTest, VolumeAndGroupScaleTheMix) {
    const float full = LoudnessWith("volume: 1");
    ASSERT_GT(full, kAudible);
    EXPECT_NEAR(LoudnessWith("volume: 0.5") / full, 0.5f, 0.02f);
    // The reference plays at -20 dB, so -40 dB is 20 dB less: 10^(-20/20) = 0.1.
    EXPECT_NEAR(LoudnessWith("group: {Volume: -40}") / full, 0.1f, 0.01f);
    EXPECT_LT(LoudnessWith("group: {Volume: -80}"), kInaudible);
}

TEST_F(AudioSourceTest, AMixTooLoudIsTurnedDownAndHeldUnderTheCeiling) {
    std::vector<Ref<AudioSource>> sources;
    for (const char* clip : {"music/town", "sounds/motor", "sounds/water", "sounds/sizzle"}) {
        sources.push_back(Playing(clip, "loops: true"));
    }
    Wait(1);
    const Mix mix = Record(2);
    float peak = 0;
    for (const float sample : mix.samples) peak = std::max(peak, std::abs(sample));
    // Decibels become an amplitude through 10^(dB/20). The factor 1.001 leaves room for rounding.
    EXPECT_LE(peak, std::pow(10.0f, Limiter::kCeilingDecibels / 20) * 1.001f);
    EXPECT_LT(Loudness(mix), std::pow(10.0f, (Limiter::kLevelDecibels + 2) / 20));
}

TEST_F(AudioSourceTest, StreamedMusicIsItsFileSampleForSampleAcrossTheLoop) {
    // Low enough for the limiter to leave it alone, so that only its look-ahead delays it.
    constexpr float kGroupDecibels = -12;
    const Ref<AudioClip> tune =
        Playing("music/victory", Format("loops: true, group: {{Volume: {}}}", kGroupDecibels))->Clip();
    const std::vector<std::int16_t> file = VorbisReader(tune->Encoded()).Read(tune->Frames());
    // Decibels add where gains multiply, so the group and master levels are summed first. Dividing
    // by 32768 brings the 16-bit samples of the file into the mixer's range of -1 to 1.
    const float gain = std::pow(10.0f, (kGroupDecibels + Mix::kMasterDecibels) / 20) / 32768;

    // One second more than the tune, so that the recording crosses the loop.
    const Mix mix = Record(tune->Length() + 1);

    // The largest difference between mix and file if the mix lags by `delay` frames. The index
    // wraps at the end of the file: with 1000 frames and a delay of 10, mix frame 1005 is compared
    // with file frame (1005 + 1000 - 10) % 1000 = 995. Both sides are taken as interleaved stereo.
    const auto worstAfter = [&](std::size_t delay) {
        float worst = 0;
        // The mixer eases a sound in.
        for (std::size_t i = 2000; i < mix.samples.size(); ++i) {
            const std::size_t frame = (i / Mix::kChannels + file.size() / Mix::kChannels - delay) % (file.size() / 2);
            worst = std::max(worst, std::abs(mix.samples[i] - gain * file[frame * Mix::kChannels + i % 2]));
        }
        return worst;
    };
    float best = 1;
    // Tries lags of 0 to 199 frames and keeps the best match. A look-ahead longer than that would
    // need a wider search.
    for (std::size_t delay = 0; delay < 200; ++delay) best = std::min(best, worstAfter(delay));
    EXPECT_LT(best, 0.005f);
}

TEST_F(AudioSourceTest, CopiesOfOneClipAreHeardOncePerFrameAndThreeAtMost) {
    const Ref<AudioClip> pop = Clip("sounds/motor");
    const Ref<AudioSource> single = Playing("sounds/motor");
    const float once = Loudness(Record(0.2f));
    single->Stop();
    Listen();

    const Ref<AudioSource> shared = Playing("sounds/tick");
    // Silences the source's own clip, leaving the one-shots as the sound to be measured.
    shared->Stop();
    // Three starts within one frame must sound like one, hence the expected ratio of 1 rather than
    // 3.
    for (int copy = 0; copy < 3; ++copy) shared->PlayOneShot(pop);
    EXPECT_NEAR(Loudness(Record(0.2f)) / once, 1.0f, 0.05f);
    shared->Stop();
    Listen();

    std::vector<Ref<AudioSource>> sources;
    for (int copy = 0; copy < AudioSystem::kMostCopies + 2; ++copy) {
        sources.push_back(Playing("sounds/motor"));
        // Puts the starts in different frames; otherwise they would count as one sound and not
        // test the limit on copies.
        Step();
    }
    const auto heard = std::ranges::count_if(sources, [](const Ref<AudioSource>& each) { return each->IsPlaying(); });
    EXPECT_EQ(heard, AudioSystem::kMostCopies);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceInSilence) {
    const Ref<AudioSource> source = Playing("sounds/motor");
    const float length = source->Clip()->Length();
    Record(length / 2);
    source->Pause();
    // Listens for a whole clip length, longer than the half still to play, so a source that ran on
    // while paused would have ended.
    EXPECT_LT(Listen(length), kInaudible);
    source->Play();
    // Stops 0.05 s short of the remaining half, and the wait of 0.1 s below then passes the end.
    EXPECT_GT(Loudness(Record(length / 2 - 0.05f)), kAudible);
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    const Vec3 listener = Spawn("{tag: MainCamera, Camera: {}}")->Position();
    // Quiet enough for the mixer's leveller to leave it alone.
    const Ref<AudioSource> source =
        Playing("sounds/motor", "loops: true, group: {Volume: -20}, falloff: {nearest: 1, farthest: 11}");
    const auto heardAt = [&](float x) {
        source->GetObject().SetPosition(listener + Vec3(x, 0, 0));
        Listen();
        return Record(source->Clip()->Length());
    };

    const Mix near = heardAt(1);
    EXPECT_GT(Loudness(near, kRight), 4 * Loudness(near, kLeft));
    // Distance 6 is midway between nearest 1 and farthest 11: (11 - 6) / (11 - 1) = 0.5 of the
    // loudness at distance 1. The sign of x moves the sound to the left ear.
    EXPECT_NEAR(Loudness(heardAt(-6), kLeft) / Loudness(near, kRight), 0.5f, 0.03f);
    EXPECT_LT(Loudness(heardAt(12), kRight), kInaudible);
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesIt) {
    const Ref<AudioSource> source = Playing("music/town", "loops: true");
    ASSERT_GT(Listen(), kAudible);
    source->GetObject().Destroy();
    EXPECT_LT(Listen(), kInaudible);
}

TEST_F(AudioSourceTest, AClipWithoutItsFileIsReportedOnceAndStillTakesItsTime) {
    // 100 frames at a rate of 100 make a clip of one second, a length known without the file.
    AddContent("audio/lost", "{class: AudioClip, file: lost.ogg, frames: 100, rate: 100}");
    const Ref<AudioSource> source = Playing("lost");
    EXPECT_LT(Listen(), kInaudible);
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(TakeProblems(), testing::SizeIs(1));
}

TEST_F(AudioSourceTest, ThePlayerWritesWhatWasHeardAsAWaveFile) {
    const std::filesystem::path file = options.dataFolder / "heard.wav";
    player->Sound(file);
    Playing("sounds/motor");
    Step(60);
    // The first call began the recording; this second one ends it, so the file can be read below.
    player->Sound(file);

    constexpr std::size_t kHeaderBytes = 44;
    const std::string wav = files::Read(file);
    EXPECT_THAT(wav, testing::StartsWith("RIFF"));
    // The 60 steps make one second, so the data is one second of 16-bit samples for each channel.
    EXPECT_EQ(wav.size(), kHeaderBytes + Mix::kRate * Mix::kChannels * sizeof(std::int16_t));
    EXPECT_NE(wav.find_first_not_of('\0', kHeaderBytes), std::string::npos);
}

}  // namespace
}  // namespace engine
