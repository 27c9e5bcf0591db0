/*
 * Drives day and night by touch through the houses and reads the result back from light tints,
 * window skeletons and sunlight objects. The sky and the windows turn the state that
 * SwitchDayNight::IsDay reports, while the light switch is checked through the rooms' global light
 * and the glow of the windows. The fixture's helpers only read or tap, so each test enters its
 * room first and then alternates taps and checks. Flags and tints are checked right after a tap,
 * but fades, swings and opening houses have to be awaited.
 */
#include "app/audio/AudioManager.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/actions/EventActionsHandler.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/surfaces/DayNightLightColors.h"
#include "items/common/FindOwn.h"
#include "items/daynight/Lantern.h"
#include "items/daynight/SkyBackgroundDayNightSwitch.h"
#include "items/daynight/WindowController.h"
#include "items/daynight/WindowDayNightSwitch.h"
#include "items/daynight/WindowIlumination.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr int kBedroom = 2;
constexpr int kGarden = 4;
constexpr const char* kMimsy = "03.2 Mimsy House";
constexpr const char* kCustardo = "03.1 Custardo House";
constexpr const char* kVexie = "03.3 Vexie House";

class DayAndNightTest : public HouseTest {
protected:
    static Color ColourOf(const Ref<Light>& light) { return light->Tint(); }
    // The expected colour comes from the component on the light itself, so retuning a house's
    // colours needs no change here. The light must carry a DayNightLightColors, as the result is
    // used without a check.
    static Color Hour(const Ref<Light>& light, bool isDay) {
        return light->GetComponent<DayNightLightColors>()->ColorFor(isDay);
    }
    /// What the windows of the house show, on the track of their view.
    static std::vector<std::string> WindowViews() {
        std::vector<std::string> views;
        for (const auto& window : Scenes::FindAll<SwitchDayNight>()) {
            // Windows without a skeleton of their own are left out, so the list can be shorter
            // than the number of switches. Track 1 carries the "day" or "night" animation.
            if (const auto skeleton = FindOwn<Skeleton>(window->GetObject())) views.push_back(skeleton->CurrentName(1));
        }
        return views;
    }
    // This is not the opposite of WindowLightsOff: if one glow is on and another off, both return
    // false. A test therefore has to ask for the state it wants instead of negating the other.
    static bool WindowLightsOn() {
        return std::ranges::all_of(WindowIlumination::All(), [](const auto& each) {
            return each->GetObject().FindChild("Glow")->IsActiveSelf();
        });
    }
    static bool WindowLightsOff() {
        return std::ranges::none_of(WindowIlumination::All(), [](const auto& each) {
            return each->GetObject().FindChild("Glow")->IsActiveSelf();
        });
    }
    void TapTheSky() { Tap(*Find("Sky/SunAndMoon/Sun")); }
    // Reads what the lantern hands to the save, not what its component believes. The result is
    // empty if there is no entry under the "LANTERN" key.
    static std::string LanternJson(const Item& lantern) {
        for (const auto& entry : lantern->PersistenceHandler()->ItemData()->ExtensionEntries()) {
            if (entry.Key == "LANTERN") return entry.Json;
        }
        return "";
    }
};

TEST_F(DayAndNightTest, TheSkyTurnsEveryWindowAndTheGardenToNightAndBack) {
    EnterRoom(kMimsy, kGarden);
    const Ref<Light> garden = house->GardenLighting();
    const Ref<Light> global = house->GlobalLighting();
    EXPECT_EQ(ColourOf(global), Hour(global, true)) << "the house starts with its lights at their day colour";
    EXPECT_EQ(ColourOf(garden), Hour(garden, true));

    TapTheSky();
    EXPECT_FALSE(SwitchDayNight::IsDay());
    EXPECT_EQ(ColourOf(garden), Hour(garden, false));
    EXPECT_THAT(WindowViews(), testing::Each(testing::Eq("night")));
    for (const auto& window : WindowIlumination::All()) {
        EXPECT_EQ(window->GetObject().FindChild("Glow")->GetComponent<Light>()->Tint(), Color::Hex(0x9DB4FF))
            << "a window lets the sun in at night";
    }
    const auto& night = Find("Sky/Night")->GetComponent<SpriteRenderer>();
    // IsDay has already turned by now, but the sprite's alpha takes time to reach 1, so it is
    // awaited. The same renderer is watched again at the end, on its way down to 0.
    Await("the night sky to fade in", [&] { return night->Tint().a == 1; });
    // The heights of sun and moon mean something only at rest; compared halfway through the swing,
    // either could be the higher one.
    AwaitStill(*Find("Sky/SunAndMoon"));
    EXPECT_GT(Find("Sky/SunAndMoon/Moon")->Position().y, Find("Sky/SunAndMoon/Sun")->Position().y)
        << "the moon is not up";
    EXPECT_EQ(ColourOf(global), Hour(global, true)) << "night alone leaves the rooms' own light alone";

    // The moon stands where the sun was, and brings the day back.
    Tap(*Find("Sky/SunAndMoon/Moon"));
    EXPECT_TRUE(SwitchDayNight::IsDay());
    EXPECT_EQ(ColourOf(garden), Hour(garden, true));
    EXPECT_THAT(WindowViews(), testing::Each(testing::Eq("day")));
    Await("the night sky to fade out", [&] { return night->Tint().a == 0; });
}

// Night has to outlive the house it was made in: it is turned on at Mimsy's, and Vexie's garden
// and windows must pick it up without another tap.
TEST_F(DayAndNightTest, AHouseEnteredAtNightHasItsGardenInTheDark) {
    EnterRoom(kMimsy, kGarden);
    TapTheSky();
    Open(kVexie);
    Await("Vexie's house", [] {
        const auto other = Find<BuildingControl>();
        // The order matters. While the scene changes there may be no house, or still the old one,
        // so the pointer is tested first, then the identity, and only then whether it is ready.
        return other && other->BuildingID() == BuildingID::VEXIE && other->IsReady();
    });
    // The house is looked up afresh, because the one entered at the start of the test was Mimsy's.
    const Ref<Light> garden = Find<BuildingControl>()->GardenLighting();
    EXPECT_EQ(ColourOf(garden), Hour(garden, false)) << "a night sky over a garden in the sun";
    EXPECT_THAT(WindowViews(), testing::Each(testing::Eq("night")));
}

TEST_F(DayAndNightTest, TheLightSwitchPutsTheHouseInTheDarkWithTheEffectsMuted) {
    EnterRoom(kMimsy, kBedroom);
    AudioManager::Get()->SetSfxMute();  // The switch's click has no source then.
    const Ref<Light> global = house->GlobalLighting();
    const Item lightSwitch = TheItem("light_switch");
    ASSERT_TRUE(lightSwitch);
    // all_of and none_of both hold for an empty range, so without this the glow checks below would
    // pass in a house that has no such windows.
    ASSERT_FALSE(WindowIlumination::All().empty());
    EXPECT_TRUE(WindowLightsOff());

    TapItem(lightSwitch);
    // The switch moves the global light, which the sky leaves alone. The glows go the other way:
    // off while the room is lit, on once it is dark.
    EXPECT_EQ(ColourOf(global), Hour(global, false));
    EXPECT_TRUE(WindowLightsOn()) << "the windows let no light into the dark room";
    TapItem(lightSwitch);
    EXPECT_EQ(ColourOf(global), Hour(global, true));
    EXPECT_TRUE(WindowLightsOff());
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(DayAndNightTest, TheLanternLightsUpOnlyOnceItHasItsBatteriesAndKeepsThem) {
    EnterRoom(kMimsy, kBedroom);
    const Item lantern = TheItem("lantern");
    const Item batteries = TheItem("batteries");
    ASSERT_TRUE(lantern && batteries);
    const Ref<Object> light = lantern->GetObject().FindChild("Light");

    TapItem(lantern);
    EXPECT_FALSE(light->IsActiveSelf()) << "a lantern without batteries lit up";

    Carry(*batteries, Vec2(lantern->GetObject().Position()) + Vec2(0, 0.7f));
    // An Item turns false once its object is gone, so this waits for the batteries to be used up,
    // not merely for them to be dropped.
    Await("the batteries to go in", [&] { return !batteries; });
    EXPECT_TRUE(light->IsActiveSelf());
    // From here on the batteries exist only as a flag in the lantern's own record. A record of
    // their own would bring a second set back with the room.
    EXPECT_TRUE(std::ranges::none_of(Records(), [](const auto& record) { return record->ItemID == "batteries"; }));
    // The text is compared exactly, so a renamed key, an added field or even a space in the saved
    // JSON fails here.
    EXPECT_EQ(LanternJson(lantern), R"({"Batteries":true})");

    TapItem(lantern);
    EXPECT_FALSE(light->IsActiveSelf());
    TapItem(lantern);
    EXPECT_TRUE(light->IsActiveSelf());

    // Having batteries is saved, being lit is not: the lantern went out of the room lit and
    // returns dark, ready for a tap. Each check looks the item up again, since the old references
    // belong to the room that was left.
    ComeBackToRoom();
    ASSERT_TRUE(TheItem("lantern"));
    EXPECT_TRUE(TheItem("lantern")->GetComponent<Lantern>()->HasBatteries());
    EXPECT_FALSE(TheItem("lantern")->GetObject().FindChild("Light")->IsActiveSelf()) << "it comes back as it was made";
    TapItem(TheItem("lantern"));
    EXPECT_TRUE(TheItem("lantern")->GetObject().FindChild("Light")->IsActiveSelf());
    EXPECT_FALSE(TheItem("batteries"));
}

// Sunlight needs two things at once, open curtains and day. The test goes through open by day,
// shut by day and open by night, and only the first lets the sun in.
TEST_F(DayAndNightTest, CustardosCurtainsHideTheSunAndKeepTheNightOut) {
    EnterRoom(kCustardo, kBedroom);
    const Item window = TheItem("curtained_window");
    ASSERT_TRUE(window);
    const auto controller = window->GetComponent<WindowController>();
    const Ref<Object> sunlight = window->GetObject().FindChild("Sunlight");
    EXPECT_TRUE(sunlight->IsActiveSelf());

    TapAt(window, {-1.3f, 1.4f});  // a curtain
    EXPECT_FALSE(controller->IsCurtainOpened());
    EXPECT_FALSE(sunlight->IsActiveSelf()) << "the sun shines through shut curtains";
    // The same spot is tapped again further down with the curtains open, and there it does bring
    // the night. That shows it is the curtain that stops this tap, not a badly aimed finger.
    TapAt(window, {0.4f, 1.2f});  // the glass, behind them
    EXPECT_TRUE(SwitchDayNight::IsDay()) << "the night came in through shut curtains";

    TapAt(window, {1.3f, 1.4f});  // the other curtain
    EXPECT_TRUE(controller->IsCurtainOpened());
    // Two taps at once are one.
    controller->ToggleCurtain();
    // The first call shuts the curtains and this one falls within their rest, so it is ignored.
    // Were both counted, the curtains would be open again at the check below.
    controller->ToggleCurtain();
    EXPECT_FALSE(controller->IsCurtainOpened());
    Wait(0.2f);  // Longer than a curtain's rest, which is what this checks.
    controller->ToggleCurtain();
    EXPECT_TRUE(controller->IsCurtainOpened());
    // The curtains count as opened straight away, but the sunlight is checked after a pause, and
    // the tap on the glass comes after it too.
    Wait(0.2f);
    EXPECT_TRUE(sunlight->IsActiveSelf());
    TapAt(window, {0.4f, 1.2f});
    EXPECT_FALSE(SwitchDayNight::IsDay());
    EXPECT_FALSE(sunlight->IsActiveSelf()) << "the sun shines at night";
    EXPECT_EQ(FindOwn<Skeleton>(window->GetObject())->CurrentName(1), "night");
}

// Here the window is the switch itself: one tap brings the night to all the windows that show it,
// and a second tap on the same window brings back the day.
TEST_F(DayAndNightTest, VexiesWindowTurnsTheDayToNightAtATap) {
    EnterRoom(kVexie, kBedroom);
    const Item window = TheItem("window");
    ASSERT_TRUE(window);
    TapItem(window);
    EXPECT_FALSE(SwitchDayNight::IsDay());
    EXPECT_THAT(WindowViews(), testing::Each(testing::Eq("night")));
    TapItem(window);
    EXPECT_TRUE(SwitchDayNight::IsDay());
}

}  // namespace
}  // namespace mimsy
