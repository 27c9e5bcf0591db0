/*
 * Places a shower, a washbasin, a toilet booth and a toilet cabinet in a house and works them by
 * taps at points on the item or by direct calls on their controllers. The outcome is read back
 * from outside: the animation name on a skeleton track, the open flags of storage and seat groups,
 * and the clips that audio sources play. The tests follow one pattern: a gated action is tried
 * while the door is shut, then again once it is open, so the order of taps within a test matters.
 */
#include "characters/seating/CharacterActivityZone.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/trash/TrashControl.h"
#include "items/bathroom/ShowerWithDoor.h"
#include "items/bathroom/SinkAndCabinet.h"
#include "items/bathroom/WCTwoDoorsController.h"
#include "items/bathroom/WC_Controller.h"
#include "items/common/FindOwn.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kSpot{0, -2};

class BathroomFixturesTest : public HouseTest {
protected:
    void SetUp() override { EnterHouse(); }

    // Tracks play side by side, so water, lid or flush can be checked without disturbing the door
    // animation on track 0.
    static std::string Playing(const Item& item, int track = 0) {
        return FindOwn<Skeleton>(item->GetObject())->CurrentName(track);
    }
    static bool IsGroupOpen(const Item& item, int group) {
        return item->GetComponent<ItemStorageHandler>()->SurfaceGroups().at(group).IsOpen;
    }
    static bool IsSeatOpen(const Item& item) {
        return item->GetComponent<CharacterActivityZone>()->SurfaceGroups().front().IsOpen;
    }
    // Counts over the audio sources found in the scenes, not just those of one item. A result of 0
    // therefore means the clip is silent everywhere, and 1 also rules out a doubled sound.
    static long Sounding(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
};

TEST_F(BathroomFixturesTest, TheShowerRunsOnlyWithItsDoorOpenAndIsHeardWhileItRuns) {
    const Item shower = Place("shower", kSpot);
    const auto behaviour = shower->GetComponent<ShowerWithDoor>();
    const Vec2 head{-0.2f, 2.7f};
    const Vec2 glass{0.3f, 1.2f};

    // The same point is tapped before and after the door opens, so only the door's state can
    // explain the different result.
    TapAt(shower, head);
    EXPECT_FALSE(behaviour->IsShowerOn()) << "behind the shut door";
    TapAt(shower, glass);
    EXPECT_TRUE(behaviour->IsOpen());
    EXPECT_EQ(Playing(shower), "door_open");

    TapAt(shower, head);
    EXPECT_TRUE(behaviour->IsShowerOn());
    EXPECT_EQ(Playing(shower, ShowerWithDoor::kWaterTrack), "water-on");
    EXPECT_EQ(Sounding("shower"), 1);
    TapAt(shower, head);
    EXPECT_FALSE(behaviour->IsShowerOn());
    EXPECT_EQ(Playing(shower, ShowerWithDoor::kWaterTrack), "water-off");
    // The animation switches in the same step as the tap, but the sound is given half a second to
    // end before silence is expected.
    Wait(0.5f);
    EXPECT_EQ(Sounding("shower"), 0);
}

TEST_F(BathroomFixturesTest, TheBasinsTapRunsWithoutOpeningItsCupboard) {
    const Item basin = Place("washbasin", kSpot);
    const auto sink = basin->GetComponent<SinkAndCabinet>();
    const Vec2 tap{-0.1f, 1.72f};
    TapAt(basin, tap);
    EXPECT_TRUE(sink->IsWaterOn());
    EXPECT_EQ(Playing(basin, 1), "water-on");
    EXPECT_FALSE(IsGroupOpen(basin, 0)) << "the doors stay shut";
    EXPECT_EQ(Sounding("water"), 1);

    // This tap lands on the cupboard doors. The water must keep running, which shows that the two
    // touch areas do not toggle each other.
    TapAt(basin, {0, 0.6f});
    EXPECT_TRUE(IsGroupOpen(basin, 0));
    EXPECT_TRUE(sink->IsWaterOn());
    TapAt(basin, tap);
    EXPECT_FALSE(sink->IsWaterOn());
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"Enciendo el agua", "Apago el agua"}));
}

TEST_F(BathroomFixturesTest, TheBoothsDoorLetsASitterInAndTheLidAndCisternAnswerOnlyThen) {
    const Item booth = Place("toilet_booth", kSpot);
    const auto toilet = booth->GetComponent<WC_Controller>();
    // Calls the handlers directly, so the refusal is shown to come from the controller's own door
    // check and not from a tap that missed.
    toilet->OnPressToilet();
    toilet->OnPressCisterna();
    EXPECT_EQ(Playing(booth), "idle") << "the door is shut";
    EXPECT_FALSE(IsSeatOpen(booth));
    EXPECT_FALSE(IsGroupOpen(booth, WC_Controller::kBoothGroup));

    TapAt(booth, {0, 2.6f});
    EXPECT_EQ(Playing(booth), "open_door");
    EXPECT_TRUE(IsSeatOpen(booth));
    EXPECT_TRUE(IsGroupOpen(booth, WC_Controller::kBoothGroup)) << "the shelf inside";

    const Vec2 lid{0, 0.9f};
    // An odd number of taps leaves the lid open. The flush must then leave it counted as shut,
    // because the next lid tap plays open_toilet again and not close_toilet.
    for (const char* expected : {"open_toilet", "close_toilet", "open_toilet"}) {
        TapAt(booth, lid);
        EXPECT_EQ(Playing(booth), expected);
    }
    TapAt(booth, {0, 1.6f});
    EXPECT_EQ(Playing(booth), "water");
    // The lid is tapped only after the flush reports its end in the log; an earlier tap would meet
    // the water animation still running.
    AwaitLogged("onComplete");
    TapAt(booth, lid);
    EXPECT_EQ(Playing(booth), "open_toilet");

    toilet->OnCharacterCloseDoor();
    EXPECT_FALSE(IsSeatOpen(booth));
    EXPECT_FALSE(IsGroupOpen(booth, WC_Controller::kBoothGroup));
}

TEST_F(BathroomFixturesTest, TheCabinetsDoorsOpenItsSeatAndBinAndHoldTouchesOffForAMoment) {
    const Item cabinet = Place("toilet_cabinet", kSpot);
    const auto toilet = cabinet->GetComponent<WCTwoDoorsController>();
    const auto bin = FindOwn<TrashControl>(cabinet->GetObject());
    ASSERT_TRUE(bin);
    EXPECT_FALSE(bin->Enabled);

    toilet->OnClickWC();
    toilet->OnFlush();
    EXPECT_FALSE(toilet->IsWCOpen()) << "the doors are shut";
    EXPECT_EQ(Playing(cabinet, WCTwoDoorsController::kFlushTrack), "");

    toilet->OpenDoors();
    // Both calls come in the same frame as OpenDoors. Had either got through, the lid would be
    // open or the doors shut again.
    toilet->OnClickWC();
    toilet->CloseDoors();
    EXPECT_TRUE(toilet->IsDoorOpen()) << "a second touch at once is held off";
    EXPECT_FALSE(toilet->IsWCOpen());
    EXPECT_TRUE(bin->Enabled);
    EXPECT_TRUE(IsSeatOpen(cabinet));
    EXPECT_TRUE(IsGroupOpen(cabinet, 0));

    // Lets the hold-off after opening run out; without this pause the lid tap below could be
    // ignored like the calls above.
    Wait(0.2f);
    TapAt(cabinet, {-0.3f, 0.7f});
    EXPECT_TRUE(toilet->IsWCOpen());
    EXPECT_EQ(Playing(cabinet, WCTwoDoorsController::kLidTrack), "open_wc");
    TapAt(cabinet, {-0.3f, 1.45f});
    EXPECT_EQ(Playing(cabinet, WCTwoDoorsController::kFlushTrack), "flush");

    TapAt(cabinet, {1.05f, 1});
    EXPECT_FALSE(toilet->IsDoorOpen());
    EXPECT_FALSE(bin->Enabled);
    EXPECT_FALSE(IsSeatOpen(cabinet));
}

}  // namespace
}  // namespace mimsy
