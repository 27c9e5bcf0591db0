#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/platform/DateTime.h"

namespace mimsy {

/// The player's counters and calendars. Nothing here writes the save.
class GameProgressData {
public:
    /// The last claim on a calendar of gifts.
    struct DailyRewardStamp {
        static constexpr std::string_view kSavedName = "GameProgressData+DailyRewardStamp";
        static void ListMembers(auto& member) {
            member("LastValidateDate", &DailyRewardStamp::LastValidateDate);
            member("RewardIndex", &DailyRewardStamp::RewardIndex);
        }

        /// In local time; a new stamp has the midnight that started today.
        engine::DateTime LastValidateDate = Today();
        int RewardIndex = 0;
    };

    /// By the id of the calendar.
    using DailyRewardStamps = engine::OrderedMap<std::string, DailyRewardStamp>;

    static constexpr std::string_view kSavedName = "GameProgressData";
    static void ListMembers(auto& member) {
        member("_numGamesCompleted", &GameProgressData::_numGamesCompleted);
        member("_dailyRewardsProgress", &GameProgressData::_dailyRewardsProgress);
    }

    int NumGamesCompleted() const { return _numGamesCompleted; }
    void DoGameFinished() { ++_numGamesCompleted; }
    void DebugForceNumGamesCompleted(int value) { _numGamesCompleted = value; }

    DailyRewardStamps& DailyRewardsProgress() { return _dailyRewardsProgress; }

private:
    static engine::DateTime Today();

    int _numGamesCompleted = 0;
    DailyRewardStamps _dailyRewardsProgress;
};

}  // namespace mimsy
