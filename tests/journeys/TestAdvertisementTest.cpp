#include "engine/ads/StandInAdSettings.h"
#include "engine/core/Time.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

using TestAdvertisement = HouseTest;

TEST_F(TestAdvertisement, CoversAHouseAfterFiveMinutesUntilItIsClosed) {
    Assets::Load<StandInAdSettings>("Stand-in ads")->showTestAds = true;
    EnterHouse();
    const Item item = Place("test_table", {-4, -3});
    AwaitSettled();
    const Vec2 grip = drive::WorldToPixel(GripOf(*item));
    const Vec2 start = PixelOf(*item);
    const auto dragItem = [&] {
        Drag(grip, grip + Vec2{150, 0});
        AwaitSettled();
        return PixelOf(*item).x - start.x;
    };

    // A second a frame. The request after half a minute is the run's first, and so is skipped.
    Time::SetScale(60);
    Step(320);
    EXPECT_FALSE(Find("CloseTestAd"));
    Step(20);
    Time::SetScale(1);
    ASSERT_TRUE(Find("CloseTestAd"));
    EXPECT_NEAR(dragItem(), 0, 1);

    Tap(*Find("CloseTestAd"));
    AwaitNoObject("CloseTestAd");
    EXPECT_GT(dragItem(), 100);
}

}  // namespace
}  // namespace mimsy
