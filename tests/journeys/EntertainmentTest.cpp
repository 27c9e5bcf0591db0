/*
 * Taps and carries the things in the homes that play, glow or flash, and checks what is heard,
 * which animation runs and what is saved. Radios and the CD player share the music with the
 * house's own tune, so most tests start one, wait until it is heard, then switch it off and wait
 * for the other. Waiting is needed because tunes change over time. The fixture's helpers read the
 * live scene at each call, and handles to items have to be fetched again once a house has been
 * reloaded.
 */
#include <set>

#include "app/audio/AudioManager.h"
#include "app/audio/SceneMusic.h"
#include "drive/Masher.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/behaviours/ItemBehaviour.h"
#include "items/common/FindOwn.h"
#include "items/entertainment/CDPlayer.h"
#include "items/entertainment/GameConsoleHandler.h"
#include "items/entertainment/MusicInstrumentHandler.h"
#include "items/entertainment/RadioController.h"
#include "items/entertainment/Television.h"
#include "items/generators/Generator.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr int kLiving = 1;
constexpr int kBedroom = 2;
// IsRadioTune compares with these clip names, so a radio song that is not listed here would let
// the waits for a radio fail.
constexpr const char* kRadioTunes[] = {"radio_sunny", "radio_hop"};

class EntertainmentTest : public HouseTest {
protected:
    /// The tune being heard, or rising to be heard.
    static std::string Music() {
        // An empty string stands for no source, no clip or a source that is not playing, so
        // comparing the result with a tune's name simply fails in those cases.
        const auto source = AudioManager::Get()->CurrentMusic();
        return source && source->Clip() && source->IsPlaying() ? source->Clip()->Name() : "";
    }
    static bool IsRadioTune(const std::string& tune) {
        return std::ranges::find(kRadioTunes, tune) != std::end(kRadioTunes);
    }
    // Taken from the scene itself, so the tests work in different houses without naming their
    // tunes. The scene must hold a SceneMusic with a clip.
    static std::string PlaceTune() { return Find<SceneMusic>()->Clip()->Name(); }
    void AwaitMusic(const std::string& what, const std::function<bool(const std::string&)>& heard) {
        // Music() is called inside the lambda, so the condition sees the tune of the moment and
        // not the one from when the wait began.
        Await(what, [&] { return heard(Music()); });
    }
    void AwaitRadioTune() { AwaitMusic("a radio song", IsRadioTune); }
    void AwaitPlaceTune() {
        const std::string tune = PlaceTune();
        AwaitMusic("the house's own tune", [&](const std::string& heard) { return heard == tune; });
    }
    // Tracks run side by side: the CD player's lid, for example, is read from track 1 while its
    // body is on track 0. The item must have a Skeleton.
    static std::string Playing(const Item& item, int track = 0) {
        return FindOwn<Skeleton>(item->GetObject())->CurrentName(track);
    }
    // Counts sources and not distinct clips, so the same sound started twice gives 2. That is how
    // doubled tunes are caught.
    static auto CountPlaying(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
    // Counts saved records and not objects in the scene, which shows whether a change has reached
    // the save.
    std::size_t SavedOf(const std::string& id) const {
        return std::ranges::count_if(Records(), [&](const auto& record) { return record->ItemID == id; });
    }
    // A sound that cannot be loaded leaves a line in the log and does not fail a test by itself,
    // so the log is searched. The match is case-sensitive.
    void ExpectNoMissingSound() {
        EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("not Found")))) << "a sound is missing";
    }
};

TEST_F(EntertainmentTest, MimsysRadioPlaysAsSheComesInAndGivesTheHouseItsTuneBack) {
    EnterRoom("03.2 Mimsy House", kLiving);
    const Item radio = TheItem("radio");
    ASSERT_TRUE(radio);
    AwaitRadioTune();
    EXPECT_EQ(Playing(radio), "play");

    TapItem(radio);
    AwaitPlaceTune();
    EXPECT_EQ(Playing(radio), "idle");
    EXPECT_FALSE(RadioController::AreRadiosOn());

    TapItem(radio);
    AwaitRadioTune();
    EXPECT_EQ(Playing(radio), "play");
    ExpectNoMissingSound();

    // Its song stays behind with the house: the hub's own tune is heard there, and nothing cuts it.
    Open("04 Arcade Games Scene");
    const std::string hubTune = "hub";
    AwaitMusic("the hub's tune", [&](const std::string& heard) { return heard == hubTune; });
    Wait(2);  // Long enough for anything that the radio left behind to cut the hub's tune.
    EXPECT_EQ(Music(), hubTune);
    // This is asked of the class and not of one radio, so it must be reset even though the radio's
    // scene is gone.
    EXPECT_FALSE(RadioController::AreRadiosOn());

    Restart();
    EnterRoom("03.2 Mimsy House", kLiving);
    ASSERT_TRUE(TheItem("radio"));
    // ContainerOf is dereferenced here, so the radio must be found and must stand on something.
    EXPECT_EQ(ContainerOf(TheItem("radio"))->ItemModelData()->ID, "sideboard") << "the radio left its sideboard";
    AwaitRadioTune();
}

TEST_F(EntertainmentTest, TwoRadiosShareOneSongAndTheLastOneThrownAwayTakesItAlong) {
    EnterRoom("03.2 Mimsy House", kLiving);
    const Item first = TheItem("radio");
    AwaitRadioTune();
    const Item second = Place("radio", InRoom({-1.5f, -2.8f}));
    // One frame lets the new radio join the song that is already playing.
    Step();
    EXPECT_EQ(Playing(second), "play") << "the new radio does not dance to the song";
    // Both radios dance, yet one source must carry the song.
    EXPECT_EQ(CountPlaying(Music()), 1) << "two songs at once";

    // The second radio did not start the song, but a tap on it has to silence both. The tap on the
    // first then wakes both again.
    TapItem(second);
    AwaitPlaceTune();
    EXPECT_EQ(Playing(first), "idle");
    EXPECT_EQ(Playing(second), "idle");
    TapItem(first);
    AwaitRadioTune();
    EXPECT_EQ(Playing(second), "play");

    // The radio that was there first is taken away first, so the song must not depend on it for as
    // long as another one remains.
    ItemBehaviour::TakeAway(*first);
    Step(2);
    EXPECT_TRUE(IsRadioTune(Music())) << "one radio is left";
    ItemBehaviour::TakeAway(*second);
    AwaitPlaceTune();
}

TEST_F(EntertainmentTest, VexiesCdPlayerTakesADiscPlaysItAndGivesItBack) {
    EnterRoom("03.3 Vexie House", kBedroom);
    const Item player = TheItem("cd_player");
    const Item disc = TheItem("disc");
    ASSERT_TRUE(player && disc);
    // A reference to the generator's own list, so later reads see discs come and go. It must not
    // be used once the player is gone, and the last read is before the room is reloaded.
    const auto& made = player->GetComponent<Generator>()->ItemsGenerated();
    AwaitRadioTune();
    EXPECT_EQ(Playing(player), "play");

    // The lid lifts, the disc that played comes out, and the lid shuts again.
    TapItem(player);
    EXPECT_EQ(Playing(player, 1), "open");
    EXPECT_EQ(CountPlaying("open"), 1);
    AwaitPlaceTune();
    EXPECT_EQ(Playing(player), "idle");
    // The disc is in the list before it can be picked up, so the wait also asks for its input to
    // be enabled.
    Await("the disc that played", [&] { return made.size() == 1 && made.front()->InputHandler()->InputEnabled(); });
    const Item ejected = made.front();
    Await("the lid to shut", [&] { return !player->GetComponent<CDPlayer>()->IsOpened(); });
    EXPECT_EQ(Playing(player, 1), "close");

    // A disc let go over it goes in and plays; none comes out of a player that was silent.
    const std::size_t discs = SavedOf("disc");
    Carry(*disc, Vec2(player->GetObject().Position()) + Vec2(0, 0.6f));
    Await("the disc to go in", [&] { return !disc; });
    AwaitRadioTune();
    // The 1 is the disc ejected earlier, which still lies there; loading a silent player must not
    // add another.
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(SavedOf("disc"), discs - 1);

    // The next one swaps with it.
    Carry(*ejected, Vec2(player->GetObject().Position()) + Vec2(0, 0.6f));
    // The old disc leaves the list as it goes in and the one that was playing joins it, so the
    // size is 1 again. The size alone would prove nothing, hence the check that the old handle is
    // dead.
    Await("the swap", [&] { return !ejected && made.size() == 1; });
    AwaitRadioTune();
    Await("the swapped disc", [&] { return made.front()->InputHandler()->InputEnabled(); });
    // The disc is carried off and set down so that it counts as part of the house; the saved count
    // after the reload relies on it.
    Carry(*made.front(), InRoom({1.3f, -3.5f}));
    ExpectHouseInOrder();
    ExpectNoMissingSound();

    ComeBackToRoom();
    EXPECT_EQ(SavedOf("disc"), discs) << "one went in, one came out and was put down";
    EXPECT_EQ(SavedOf("cd_player"), 1u);
}

TEST_F(EntertainmentTest, ACdPlayerGivesBackNoDiscWhileAnotherRadioPlays) {
    EnterRoom("03.3 Vexie House", kBedroom);
    const Item player = TheItem("cd_player");
    AwaitRadioTune();
    TapItem(player);
    AwaitPlaceTune();
    const auto& made = player->GetComponent<Generator>()->ItemsGenerated();
    Await("the disc that played", [&] { return made.size() == 1; });
    // The lid must be shut first, so that the later tap meets a player at rest with its disc
    // already given back.
    Await("the lid to shut", [&] { return !player->GetComponent<CDPlayer>()->IsOpened(); });

    const Item radio = Place("radio", InRoom({3.5f, -3.3f}));
    Step();
    TapItem(radio);
    AwaitRadioTune();
    TapItem(player);
    // Something that must not happen cannot be awaited, so 40 steps are allowed for a wrong disc
    // to appear.
    Step(40);
    EXPECT_EQ(made.size(), 1u) << "a disc came out of a player that had none";
    EXPECT_TRUE(RadioController::AreRadiosOn()) << "the other radio's song was stopped";
    // The song must still belong to the radio and not have passed to the player that was tapped.
    EXPECT_EQ(RadioController::Playing(), radio->GetComponent<RadioController>());
}

TEST_F(EntertainmentTest, MimsysTelevisionShowsCartoonsAndTheConsolesGame) {
    EnterRoom("03.2 Mimsy House", kLiving);
    const Item tv = TheItem("television_sunshine");
    const Item console = TheItem("game_console");
    ASSERT_TRUE(tv && console);
    const auto& set = *tv->GetComponent<Television>();
    const Ref<Object> glow = tv->GetObject().FindChild("Glow");
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->IsActive()) << "the screen glows while the set is off";

    // Channel 0 is off, 1 the cartoon and 2 the console's game. A tap leads from 0 to 1, and from
    // either 1 or 2 back to 0.
    TapItem(tv);
    EXPECT_EQ(set.CurrentChannel(), 1);
    EXPECT_EQ(Playing(tv), "cartoon");
    EXPECT_TRUE(glow->IsActive());
    EXPECT_EQ(CountPlaying("tv_on"), 1);
    TapItem(tv);
    EXPECT_EQ(set.CurrentChannel(), 0);
    EXPECT_EQ(Playing(tv), "idle");
    EXPECT_FALSE(glow->IsActive());

    // The set is off at this point, so dropping the console on it must both switch it on and
    // choose channel 2.
    Carry(*console, Vec2(tv->GetObject().Position()) + Vec2(0, 1.2f));
    EXPECT_EQ(set.CurrentChannel(), 2);
    EXPECT_EQ(Playing(tv), "console");
    EXPECT_TRUE(glow->IsActive());
    TapItem(tv);
    EXPECT_EQ(set.CurrentChannel(), 0);
    ExpectNoMissingSound();
}

TEST_F(EntertainmentTest, MimsysConsoleLightsUpAndLoopsOneTuneWhileItIsOn) {
    EnterRoom("03.2 Mimsy House", kLiving);
    const Item console = TheItem("game_console");
    const auto& handler = *console->GetComponent<GameConsoleHandler>();
    const auto screen = FindOwn<SpriteRenderer>(console->GetObject());
    // The name is copied before the first tap, so the picture can be compared both when the
    // console is on and after it is off again.
    const std::string offPicture = screen->Sprite()->Name();
    TapItem(console);
    EXPECT_TRUE(handler.IsOn());
    EXPECT_NE(screen->Sprite()->Name(), offPicture);
    EXPECT_EQ(CountPlaying("console_tune"), 1);
    // Called directly, because a second tap would switch the console off instead of asking for on
    // twice.
    console->GetComponent<GameConsoleHandler>()->SetConsoleStatus(true);
    Step();
    EXPECT_EQ(CountPlaying("console_tune"), 1) << "switched on twice, it plays two tunes";
    TapItem(console);
    Step();
    EXPECT_FALSE(handler.IsOn());
    EXPECT_EQ(screen->Sprite()->Name(), offPicture);
    EXPECT_EQ(CountPlaying("console_tune"), 0);
}

TEST_F(EntertainmentTest, MimsysGuitarPlaysItsTuneAndDancesWhileItIsCarried) {
    EnterRoom("03.2 Mimsy House", kLiving);
    const Item guitar = TheItem("guitar");
    ASSERT_TRUE(guitar);
    // The radio has to be heard first, or the silence that the guitar brings about would prove
    // nothing.
    AwaitRadioTune();
    TapItem(guitar);
    EXPECT_EQ(CountPlaying("guitar_tune"), 1);
    AwaitPlaceTune();  // The radios fall silent for it.

    PickUp(*guitar);
    HoldAt(InRoom({-4, -3}));
    EXPECT_EQ(Playing(guitar), "idle2") << "it does not dance while it is carried";
    // Picking the guitar up must neither stop the tune nor start a second one.
    EXPECT_EQ(CountPlaying("guitar_tune"), 1);
    LetGo();
    Wait(0.6f);  // It settles half a second after it lands.
    EXPECT_EQ(Playing(guitar), "idle");

    // The tune outlasts the landing, so this tap stops it and does not start it anew.
    TapItem(guitar);
    Step();
    EXPECT_EQ(CountPlaying("guitar_tune"), 0);
    ExpectHouseInOrder();
    ComeBackToRoom();
    // Only x is compared, because the height depends on where the guitar came to rest.
    EXPECT_NEAR(TheItem("guitar")->GetObject().Position().x, InRoom({-4, -3}).x, 0.5f)
        << "it was not kept where it was put";
}

TEST_F(EntertainmentTest, CustardosCameraFlashesAndASecondPhotoStartsAFreshFlash) {
    EnterRoom("03.1 Custardo House", kLiving);
    const Item camera = TheItem("camera");
    ASSERT_TRUE(camera);
    const auto flash = FindOwn<Light>(camera->GetObject());
    TapItem(camera);
    EXPECT_EQ(Playing(camera), "snap");
    float brightest = 0;
    // The loop's last clause also steps a frame, so six successive frames are sampled and the peak
    // is kept, whichever frame it falls on.
    for (int frame = 0; frame < 6; ++frame, Step()) brightest = std::max(brightest, flash->Intensity());
    EXPECT_GT(brightest, 0.95f);
    EXPECT_TRUE(flash->GetObject().IsActive());

    // A second photo at the top of the first flash: its own flash rises again from the dark, and outlasts the first.
    TapItem(camera);
    // Read right after the tap with no wait in between, while the first flash was near its peak; a
    // value still near 1 would mean that the old flash simply ran on.
    EXPECT_LT(flash->Intensity(), 0.7f) << "the second flash did not start from the dark";
    Wait(0.1f);  // Past the end of the first flash, at the top of the second.
    EXPECT_TRUE(flash->GetObject().IsActive()) << "the first flash put out the second";
    EXPECT_GT(flash->Intensity(), 0.8f);
    Wait(0.3f);
    EXPECT_FALSE(flash->GetObject().IsActive());
    ExpectNoMissingSound();
}

TEST_F(EntertainmentTest, EveryPropWorksWithTheEffectsMuted) {
    EnterRoom("03.2 Mimsy House", kLiving);
    // A sound of the room that began before the effects were muted, as a tap left running does.
    const auto water =
        AudioManager::Get()->PlaySound(Assets::Load<AudioClip>("audio/sounds/water"), InRoom({3, -2}), false, true);
    AudioManager::Get()->SetSfxMute();
    for (const char* id : {"game_console", "guitar", "radio", "television_sunshine"}) {
        // Two taps take a prop on and off again, so both directions run without sound.
        TapItem(TheItem(id));
        TapItem(TheItem(id));
    }
    Carry(*TheItem("guitar"), InRoom({-4, -3}));
    EXPECT_EQ(CountPlaying("guitar_tune"), 0);
    EXPECT_TRUE(water && water->IsPlaying()) << "a silent guitar stopped the other sounds of the house";

    Restart();
    EnterRoom("03.3 Vexie House", kBedroom);
    AudioManager::Get()->SetSfxMute();
    // The disc is fetched before the player is tapped, since the tap can bring out a second item
    // with the same id.
    const Item disc = TheItem("disc");
    TapItem(TheItem("cd_player"));
    Carry(*disc, Vec2(TheItem("cd_player")->GetObject().Position()) + Vec2(0, 0.6f));
    AwaitRadioTune();

    Restart();
    EnterRoom("03.1 Custardo House", kLiving);
    AudioManager::Get()->SetSfxMute();
    TapItem(TheItem("camera"));
    // Long enough for the flash to run out, so that errors from its end reach the log too. The
    // camera part is judged by the log alone.
    Wait(0.4f);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(EntertainmentTest, ThreeWildFingersLeaveEveryPropAndTheHouseInOrder) {
    EnterHouse();
    Place("radio", {-4.5f, -2.4f});
    Place("cd_player", {-2.2f, -3.2f});
    Place("disc", {-0.5f, -2.2f});
    Place("game_console", {1, -3});
    Place("guitar", {2.5f, -2.4f});
    Place("camera", {4.5f, -3});
    // The 2 is the seed for the random fingers.
    drive::Masher(*player, 2).Play(1800);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    // Items may still be falling when the fingers stop, so the house is checked once it is at
    // rest.
    AwaitSettled();
    ExpectHouseInOrder();
    // Counted after the mashing and not taken as six, because wild fingers may add or throw away
    // items. What matters is that the reload keeps whatever was left.
    const std::size_t saved = Records().size();
    ComeBack();
    EXPECT_EQ(Records().size(), saved);
    ExpectHouseInOrder();
}

TEST_F(EntertainmentTest, EachStandsInSomeHomeAndInTheDrawer) {
    const auto kinds = {"radio", "cd_player", "disc", "game_console", "guitar", "camera", "television_sunshine"};
    // Kinds are gathered over the three homes, so it is enough for a kind to stand in one of them.
    std::set<std::string> found;
    for (const char* scene : {"03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House"}) {
        Restart();
        EnterHouse(scene);
        for (const auto& item : Scenes::FindAll<ItemView>()) found.insert(item->ItemModelData()->ID);
    }
    EXPECT_THAT(found, testing::IsSupersetOf(kinds));

    // The drawer is read in the house entered last.
    EXPECT_THAT(DrawerIds(), testing::IsSupersetOf(kinds));
}

}  // namespace
}  // namespace mimsy
