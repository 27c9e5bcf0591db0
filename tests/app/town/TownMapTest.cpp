/*
 * Visits the town map at chosen times and touches its buildings and scenery. Buildings load a
 * scene through SceneControl, while panning, pinching and touching the scenery must not. The clock
 * set for each visit decides sky, land, skins and traffic. Several tests end by entering the
 * arcade, which proves that the gestures before it left the map usable.
 */
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "app/seasons/SeasonalSkinChanger.h"
#include "app/town/MainMenuControl.h"
#include "engine/animator/Animator.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Puppet.h"
#include "support/ShellTest.h"

namespace mimsy {
namespace {

using namespace engine;
using TownMap = ShellTest;

constexpr const char* kSpringNoon = "2026-03-10T12:00";

TEST_F(TownMap, EveryBuildingLeadsToItsOwnScene) {
    // The names have to match the scene names exactly, odd spellings included.
    const std::pair<std::string, std::string> kBuildings[] = {
        {"Home", "03.0 User House"},        {"Custardo", "03.1 Custardo House"}, {"Vexie", "03.3 Vexie House"},
        {"Mushroom", "03.5 Emtpy House 1"}, {"Cottage", "03.6 Emtpy House 2"},   {"Teapot", "03.7 Emtpy House 3"},
        {"Arcade", scenes::kHub},
    };
    options.windowSize = {1024, 768};
    VisitTown(kSpringNoon);
    for (const auto& [building, scene] : kBuildings) {
        Tap(*Find("Buildings/" + building));
        Tap(*Find("Buildings/Mimsy"));  // Too late: the first tap counts.
        ASSERT_TRUE(WaitForScene(scene)) << building;
        Open(scenes::kTown);
    }
}

TEST_F(TownMap, NeitherAPanNorTheSupermarketLeavesOrLocksIt) {
    VisitTown(kSpringNoon);
    const Vec2 arcade = PixelOf(*Find("Buildings/Arcade"));
    // The drag starts on a building, which must not take it for a tap. Moving the finger to the
    // right takes the camera to the left.
    Drag(arcade, arcade + Vec2(120, 0));
    // Called directly, since this building leads nowhere. A lock taken here and never released
    // would make the touch on the arcade below fail.
    Find<MainMenuControl>()->OnClickBuilding(BuildingID::SUPERMARKET);
    Wait(2);
    EXPECT_LT(Camera::Main()->GetObject().Position().x, -0.5f);
    EXPECT_FALSE(SceneControl::Instance()->IsLoading());

    Touch("Buildings/Arcade");
    EXPECT_TRUE(WaitForScene(scenes::kHub));
}

TEST_F(TownMap, APinchOnBuildingsOnlyZoomsButATapBesideARestingThumbCounts) {
    VisitTown(kSpringNoon);
    const float sizeBefore = Camera::Main()->HalfHeight();
    const Vec2 home = PixelOf(*Find("Buildings/Home"));
    const Vec2 arcade = PixelOf(*Find("Buildings/Arcade"));
    Press(home);
    player->Down(1, arcade);
    Step();
    // Moves the second finger 60 pixels further along the line from home to arcade. The fingers
    // spread, so the view zooms in and the camera's half height shrinks.
    player->Move(1, arcade + (arcade - home) * (60 / Distance(arcade, home)));
    Step();
    player->Up(1);
    Wait(1);
    EXPECT_LT(Camera::Main()->HalfHeight(), sizeBefore);
    // Lifting the second finger over the arcade ends the pinch and does not count as a tap.
    ASSERT_FALSE(SceneControl::Instance()->IsLoading());

    // The first finger still rests on the home. The zoom has moved the buildings, so the position
    // of the arcade is looked up again.
    player->Down(1, PixelOf(*Find("Buildings/Arcade")));
    Step(3);
    player->Up(1);
    EXPECT_TRUE(WaitForScene(scenes::kHub));
}

TEST_F(TownMap, DayRunsFromItsStartHourToNightsEvenAcrossMidnight) {
    const struct {
        int dayStart, nightStart, hour;
        // The start hour belongs to the day and the night's hour does not: from 7 to 19, hour 7 is
        // day and 19 is night. When the day starts later than the night, as from 20 to 6, it runs
        // over midnight, so 23 and 5 are day but 12 is not.
        bool isDay;
    } kCases[] = {{7, 19, 6, false}, {7, 19, 7, true}, {7, 19, 18, true}, {7, 19, 19, false},
                  {20, 6, 23, true}, {20, 6, 5, true}, {20, 6, 12, false}};
    for (const auto& each : kCases) {
        Use<Device>().SetClock(DateTime(2026, 3, 10, each.hour));
        // The object stays inactive, so the answer has to come from its two hours and the clock
        // alone.
        const Ref<Object> town =
            Spawn(Format("{{active: false, MainMenuControl: {{dayStartHour: {}, nightStartHour: {}}}}}", each.dayStart,
                         each.nightStart));
        EXPECT_EQ(town->GetComponent<MainMenuControl>()->IsDay(), each.isDay) << each.dayStart << " " << each.hour;
    }
}

TEST_F(TownMap, DressesForTheHourAndTheSeason) {
    const struct {
        std::string clock, sky, land, skin;
    } kCases[] = {{kSpringNoon, "Day", "Everyday", "default"},
                  {"2026-10-31T20:00", "Night", "Halloween", "Halloween"},
                  {"2026-12-24T07:00", "Day", "Christmas", "Christmas"}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.clock);
        VisitTown(each.clock);
        for (const std::string sky : {"Day", "Night"}) EXPECT_EQ(bool(Find("Heavens/" + sky)), sky == each.sky);
        for (const std::string land : {"Everyday", "Halloween", "Christmas"}) {
            EXPECT_EQ(bool(Find("Land/" + land)), land == each.land);
        }
        const Ref<Object> home = Find("Buildings/Home");
        // An unknown skin name must leave the seasonal skin on.
        home->GetComponent<SeasonalSkinChanger>()->SetSkin("Misspelt");
        EXPECT_EQ(home->GetComponent<Puppet>()->SkinName(), each.skin);
        // Snow brings no rainbow and no sailing: the pond is frozen.
        const bool isWinter = each.land == "Christmas";
        EXPECT_EQ(bool(Find("Traffic/Ice")), isWinter);
        EXPECT_EQ(bool(Find("Traffic/Boat/Boat")), !isWinter);
        // Clouds and rainbow are looked up beneath the day sky, so they are checked only when that
        // sky is up.
        if (each.sky == "Day") {
            EXPECT_EQ(bool(Find("Day/SnowClouds")), isWinter);
            EXPECT_EQ(bool(Find("Day/Rainbow")), !isWinter);
        }
    }
}

TEST_F(TownMap, TheSkyAndTheWaterAnswerATouch) {
    const struct {
        std::string clock, scenery, state;
    } kCases[] = {{kSpringNoon, "Day/Sun", "Spin"},
                  {kSpringNoon, "Balloon/Balloon", "Rise"},
                  {kSpringNoon, "Boat/Boat", "Rock"},
                  {"2026-03-10T22:00", "Night/Moon", "Rock"},
                  {"2026-12-24T12:00", "Ice/Sled", "Slide"}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenery);
        VisitTown(each.clock);
        const Ref<Animator> animator = Find(each.scenery)->GetComponent<Animator>();
        // Read before the touch, because the resting state differs from one piece of scenery to
        // the next and is what each must return to.
        const std::string resting = animator->StateName();
        Touch(each.scenery);
        Step(2);
        EXPECT_EQ(animator->StateName(), each.state);
        EXPECT_EQ(SceneControl::Instance()->IsLoading(), false) << "scenery is no door";
        Wait(2);
        EXPECT_EQ(animator->StateName(), resting) << "it settles again";
    }
}

}  // namespace
}  // namespace mimsy
