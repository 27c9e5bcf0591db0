/*
 * Real clips are played through the audio manager and the characters' voices, and the results are
 * judged by which sources are playing or by how loud the output is. The fixture sets up both and
 * keeps the manager across scene loads, because several tests change scenes while sounds run. The
 * last test builds the game's main object instead, to see how a loading screen treats a running
 * sound.
 */
#include "app/audio/AudioManager.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "engine/platform/Device.h"
#include "support/SoundTest.h"

namespace mimsy {
namespace {

using namespace engine;
using Expression = VoiceExpressionManager::ExpressionType;
using Caller = VoiceExpressionManager::CharacterID;

class AudioManagerTest : public SoundTest {
protected:
    AudioManagerTest() {
        // Only the manager is marked to outlast a load here; the cast's voices are spawned as an
        // ordinary part of the scene.
        Scenes::KeepAcrossLoads(*Spawn("extends: audio/manager"));
        Spawn("extends: audio/cast_voices");
        audio = AudioManager::Get();
        Step();
    }

    static void Call(Expression expression, Caller caller, bool force = false) {
        VoiceExpressionManager::Say(expression, caller, force);
    }
    // Looks at every source in the scenes, whoever started it, so a forgotten sound shows up as an
    // extra path. The order carries no meaning when several play.
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> paths;
        for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying()) paths.push_back(source->Clip()->Path());
        }
        return paths;
    }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, NarrationFollowsThePlayersLanguage) {
    for (const std::string code : {"es", "la", "fr", "de", "it", "pt", "ru", "ca", "en"}) {
        UserInfo::Instance().GameSettings().SetCurrentLanguage(code);
        // The same clip is requested each time and the manager swaps in the recording of the
        // current language. Finding exactly one path also shows that the new line has cut off the
        // one before.
        audio->PlayNarration(Clip("narration/well_done"), true, false, false, true);
        EXPECT_THAT(PlayingClips(), testing::ElementsAre("Narrations/" + code + "/well_done"));
        EXPECT_GT(Listen(), kAudible) << code;
    }
}

TEST_F(AudioManagerTest, MusicFollowsTheSeason) {
    // December and October replace the town's music, while July and August leave it alone. The hub
    // keeps its own track even in December.
    const std::tuple<int, const char*, const char*> kCases[] = {
        {12, "town", "christmas"}, {10, "town", "halloween"}, {8, "town", "town"},
        {7, "town", "town"},       {12, "hub", "hub"},
    };
    for (const auto& [month, asked, played] : kCases) {
        Use<Device>().SetClock({2026, month, 20});
        // Ends the track of the previous case, so that one playing clip is left to compare.
        audio->StopMusic();
        audio->StartRoutine(audio->PlayMusicAsync(Clip(std::string("music/") + asked)));
        Step(4);
        EXPECT_THAT(PlayingClips(), testing::ElementsAre(std::string("audio/music/") + played)) << month;
    }
}

TEST_F(AudioManagerTest, PositionalSoundsLeaveNothingBehind) {
    AddContent("elsewhere", "scene: Elsewhere");
    Scenes::Load("Elsewhere");
    Step(5);
    const Ref<AudioSource> once = audio->PlaySound(Clip("sounds/pop"), Vec2(1, 0));
    audio->PlaySound(Clip("sounds/motor"), Vec2(1, 0), false, true);
    // Waits for the length of the short clip and a little more, so its object is gone while the
    // motor runs on.
    Wait(Clip("sounds/pop")->Length() + 0.2f);
    EXPECT_FALSE(Find("AudioSource_pop"));

    // The source behind this reference no longer exists, so the call has to cope with an empty
    // one.
    audio->StopSound(once);
    EXPECT_GT(Listen(), kAudible) << "stopping a sound that has ended must not stop the others";

    Scenes::Load("Elsewhere");
    Step(5);
    EXPECT_FALSE(Find("AudioSource_motor"));
}

TEST_F(AudioManagerTest, EveryCharacterHasEveryCall) {
    for (int caller = 0; caller < static_cast<int>(Caller::NOTSET); ++caller) {
        // The loop ends before DERISION, which has no clips, and the outer one before NOTSET,
        // which is no character. The calls are forced because the previous one may still be
        // sounding.
        for (int expression = 0; expression < static_cast<int>(Expression::DERISION); ++expression) {
            Call(static_cast<Expression>(expression), static_cast<Caller>(caller), true);
            EXPECT_GT(Listen(0.1f), kAudible) << caller << " " << expression;
        }
        // Without this, the tail of one character's last call could pass for the first call of the
        // next.
        audio->StopAllSfx();
        Step(2);
    }
}

TEST_F(AudioManagerTest, ACharacterCallsOnceAtATimeUnlessForced) {
    using testing::HasSubstr;
    Call(Expression::WIN, Caller::MIMSY);
    // Dropped, because this character is still speaking. The call after it goes through, since
    // each character is tracked separately.
    Call(Expression::LOSE, Caller::MIMSY);
    Call(Expression::HEY, Caller::FLUFFINN);
    EXPECT_THAT(PlayingClips(), testing::UnorderedElementsAre(HasSubstr("mimsy/win"), HasSubstr("fluffin/hey")));
    // Forcing replaces the character's own line and leaves the other character's alone.
    Call(Expression::LOSE, Caller::MIMSY, true);
    EXPECT_THAT(PlayingClips(), testing::UnorderedElementsAre(HasSubstr("mimsy/lose"), HasSubstr("fluffin/hey")));
}

TEST_F(AudioManagerTest, CallsThatCannotBeMadeAreHarmless) {
    Call(Expression::DERISION, Caller::MIMSY);
    Call(Expression::WIN, Caller::NOTSET);
    audio->SetSfxMute();
    Call(Expression::WIN, Caller::MIMSY);
    // Even a forced call stays silent while effects are muted.
    Call(Expression::WIN, Caller::MIMSY, true);
    audio->StopSound(audio->PlaySound(Clip("sounds/pop"), Vec2()));
    // Sound has to be back on here, so that the silence of the last call comes from the missing
    // voices and not from the mute.
    audio->SetSfxMute();  // on again
    VoiceExpressionManager::Instance->GetObject().Destroy();
    Step();
    Call(Expression::WIN, Caller::MIMSY, true);  // in a scene without the cast's voices
    EXPECT_THAT(PlayingClips(), testing::IsEmpty());
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"CharacterExpressions - No clips available",
                                                 "CharacterExpressions - Character ID not set",
                                                 "CharacterExpressions - Character ID does not exist"}));
}

TEST_F(AudioManagerTest, ABusyMomentStaysUnderFullScale) {
    audio->PlayMusic(Clip("music/game_bouncy"));
    audio->CommonSounds->GameGoodStep.Play();
    audio->CommonSounds->RandomCharacterCheering().Play();
    audio->CommonSounds->RandomGoodStepNarration().PlayAsNarration();
    Call(Expression::GOOD_ACTION, Caller::MIMSY);
    // A wave can peak on either side of zero, so the larger distance counts: a lowest sample of
    // -0.9 and a highest of 0.7 give 0.9, which is below the full scale of 1.
    const auto [lowest, highest] = std::ranges::minmax(Record(2).samples);
    EXPECT_LT(std::max(-lowest, highest), 1);
}

using AudioOfTheMainObjectTest = SoundTest;

// The plain sound fixture is used because the main object brings its own audio manager.
TEST_F(AudioOfTheMainObjectTest, ALoadingScreenEndsPositionalSoundsAtOnce) {
    AddContent("elsewhere", "scene: Elsewhere");
    Instantiate(Assets::Load<Object>("Main"));
    Step();
    AudioManager::Get()->PlaySound(Clip("sounds/motor"), Vec2(), false, true);
    ASSERT_GT(Listen(), kAudible);

    SceneControl::Instance()->LoadScreen("Elsewhere", false, false, Characters::NONE);
    // A single frame is allowed, so the sound must end with the loading screen and not with the
    // later change of scene.
    Step();
    EXPECT_FALSE(Find("AudioSource_motor"));
}

}  // namespace
}  // namespace mimsy
