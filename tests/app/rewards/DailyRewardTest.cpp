/*
 * Checks when a daily gift can be claimed, at three levels: through the town's calendar panel,
 * through the model alone and through the config's period of validity. The device clock and time
 * zone are set by hand, so days pass without waiting. Claims are judged by the saved inventory in
 * the town and by the last claimed index in the model.
 */
#include "app/catalogue/ItemModelData.h"
#include "app/rewards/DailyRewardConfig.h"
#include "app/rewards/DailyRewardModel.h"
#include "app/save/UserInfo.h"
#include "engine/platform/Device.h"
#include "support/ShellTest.h"

namespace mimsy {
namespace {

using namespace engine;

class DailyReward : public ShellTest {
protected:
    static const DailyRewardConfig& Calendar() { return *Assets::Load<DailyRewardConfig>("rewards/calendar"); }
    // Days count from 0, and at() throws for a day beyond the calendar.
    static bool OwnsGift(std::size_t day) {
        return UserInfo::Instance().Inventory().OwnedItems().Contains(Calendar().Rewards().at(day)->ID);
    }
};

TEST_F(DailyReward, TheTownGivesOneGiftADayAndRemembersIt) {
    VisitTown("2026-03-10T12:00");
    ASSERT_FALSE(OwnsGift(0));
    Touch("Gifts/Gift");
    EXPECT_EQ(TextOf("Day0/Day"), "Day 0");
    // Claimed twice in a row, yet the gift of day 1 must stay unclaimed.
    Tap(*Find("Panel/Claim"));
    Touch("Panel/Claim");
    EXPECT_TRUE(OwnsGift(0));
    EXPECT_FALSE(OwnsGift(1));
    EXPECT_FALSE(Find("Panel/Claim"));

    Touch("Panel/Close");
    EXPECT_FALSE(Find("Calendar"));
    Touch("Gifts/Gift");
    EXPECT_TRUE(Find("Day0/Claimed"));

    // Four days later the next gift is still that of day 1: missed days neither skip gifts nor add
    // up.
    VisitTown("2026-03-14T08:00");
    EXPECT_TRUE(OwnsGift(0));
    Touch("Gifts/Gift");
    EXPECT_TRUE(Find("Day1/Due"));
    Touch("Panel/Claim");
    EXPECT_TRUE(OwnsGift(1));
    EXPECT_FALSE(OwnsGift(2));
}

TEST_F(DailyReward, TheNextGiftComesAtLocalMidnightInEveryTimeZone) {
    for (const float zone : {-5.0f, 0.0f, 2.0f}) {
        // Each zone gets a name of its own, so no round starts from the progress of the one
        // before.
        DailyRewardModel model(Format("zone {}", zone), Calendar().Rewards());
        // Gives the last index whether or not the click claimed anything, so an unchanged number
        // means a refusal.
        const auto claimAt = [&](DateTime local) {
            Use<Device>().SetClock(local, zone);
            model.OnClickClaim();
            return model.LastClaimedIndex();
        };
        EXPECT_EQ(claimAt({2026, 3, 1, 10}), 0) << zone;
        EXPECT_EQ(claimAt({2026, 3, 1, 23, 59}), 0) << zone;
        // One minute after 23:59 the next gift is due. In UTC that moment is 05:00 for zone -5 and
        // 22:00 of the day before for zone 2.
        EXPECT_EQ(claimAt({2026, 3, 2}), 1) << zone;
        // Days 3 to 7 claim the indices 2 to 6, which uses up the calendar.
        for (int day = 3; day < 8; ++day) claimAt({2026, 3, day});
        EXPECT_EQ(claimAt({2026, 3, 20}), 6) << "there are only seven";
    }
}

TEST_F(DailyReward, ACalendarRunsUpToItsLastInstantInUtc) {
    // The start "soon" is no date, and it must not keep the calendar from being active.
    AddContent("january",
               "{class: DailyRewardConfig, activationStartIso: soon, activationEndIso: '2025-01-31T23:59:59Z'}");
    const DailyRewardConfig& january = *Assets::Load<DailyRewardConfig>("january");

    // At zone 2 this is 23:59:59 UTC on 31 January, the last second included. One second later the
    // calendar has expired.
    Use<Device>().SetClock({2025, 2, 1, 1, 59, 59}, 2);
    EXPECT_TRUE(january.IsActive());
    Use<Device>().SetClock({2025, 2, 1, 2}, 2);
    EXPECT_TRUE(january.HasExpired());
    EXPECT_FALSE(january.IsActive());
    EXPECT_TRUE(Calendar().IsActive());
}

}  // namespace
}  // namespace mimsy
