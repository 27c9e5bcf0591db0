/*
 * Walks through the app's outer scenes by touch, from the splash to the title, the language
 * choice, the hub, the town and a house. LaunchToTitle restarts and boots the app, so a test that
 * calls it twice also checks which choices outlive a restart. Sound is judged by listening to the
 * output as well as by the glyph in the settings.
 */
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/ShellTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class FirstLaunch : public ShellTest {
protected:
    void LaunchToTitle() {
        Restart();
        Boot();
        AwaitScene(scenes::kTitle);
    }

    // Gives an empty clip when the narrator stays silent for 3 seconds, so a comparison with the
    // expected clip fails instead of hanging.
    Ref<AudioClip> NextNarration() {
        const Ref<AudioSource> narrator = Find("ASource_Narrations")->GetComponent<AudioSource>();
        return WaitUntil([&] { return narrator->IsPlaying(); }, 3) ? narrator->Clip() : Ref<AudioClip>();
    }

    static std::string SoundGlyph() { return Find("Sound/Glyph")->GetComponent<Image>()->GetSprite()->Name(); }
};

TEST_F(FirstLaunch, LeadsByTouchFromTheSplashIntoAHouse) {
    LaunchToTitle();
    EXPECT_EQ(TextOf("Version"), "Ver. " + std::string(Device::AppVersion()));

    Touch("Privacy");
    TouchLink("privacy");
    // Following the link must open nothing until the gate has its answer.
    EXPECT_THAT(Use<UrlOpener>().Opened(), IsEmpty());
    TypeOnGate(GateAnswer());
    EXPECT_THAT(Use<UrlOpener>().Opened(), ElementsAre("https://brightwick.example/privacy"));
    Touch("Confirm");

    Touch("Gear");
    Touch("Settings/Language");
    AwaitScene(scenes::kLanguage);
    Touch("Flags/fr");
    AwaitScene(scenes::kHub);

    Touch("Town");
    AwaitScene(scenes::kTown);
    Touch("Buildings/Mimsy");
    AwaitScene("03.2 Mimsy House");
    // While the house is shown, the last name on the stack is still the town's.
    EXPECT_EQ(SceneControl::Instance()->SceneStack().Names().back(), scenes::kTown);

    // The second launch makes no choice of language, so the French title and code can only come
    // from what was saved.
    LaunchToTitle();
    EXPECT_EQ(NextNarration(), Assets::Load<AudioClip>("Narrations/fr/title"));
    Touch("Gear");
    EXPECT_EQ(TextOf("Code/Text"), "fr");
}

TEST_F(FirstLaunch, SoundStaysOffAfterARestartAndComesBack) {
    LaunchToTitle();
    Touch("Gear");
    // Heard first with the sound on, as the silence below would otherwise prove nothing.
    EXPECT_GT(Listen(), kAudible);
    Touch("Settings/Sound");
    EXPECT_LT(Listen(), kInaudible);

    Restart();
    Boot();
    // Listens before the title is awaited, because the splash is over by then.
    EXPECT_LT(Listen(3), kInaudible) << "the splash's jingle";
    AwaitScene(scenes::kTitle);
    EXPECT_LT(Listen(1.5f), kInaudible);
    Touch("Gear");
    EXPECT_EQ(SoundGlyph(), "sound_off");
    Touch("Settings/Sound");
    // Each look listens for a moment of its own.
    Await("the sound to come back", [this] { return Listen() > kAudible; }, Frames(0.5f));
    EXPECT_EQ(SoundGlyph(), "sound_on");
}

TEST_F(FirstLaunch, AnImpatientChildLeavesTheTitleOnce) {
    LaunchToTitle();
    Touch("Play");
    // These two touches follow Play at once, while the title is still there, and neither may open
    // the privacy panel or start a load.
    Tap(Vec2(640, 200));
    Touch("Privacy");
    EXPECT_FALSE(Find("Panel/Statement"));
    EXPECT_FALSE(SceneControl::Instance()->IsLoading());

    AwaitScene(scenes::kHub);
    // Long enough for a second load to have begun, had a press started one.
    Wait(2);
    EXPECT_FALSE(Scenes::Find(scenes::kTitle));
    EXPECT_FALSE(SceneControl::Instance()->IsLoading());
}

}  // namespace
}  // namespace mimsy
