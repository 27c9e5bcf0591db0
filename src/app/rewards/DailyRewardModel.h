#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/DateTime.h"

namespace mimsy {

class ItemModelData;

/// The rules of a calendar of gifts: they are claimed in order, one on each local day, and a missed day loses nothing.
class DailyRewardModel {
public:
    class RewardModel {
    public:
        RewardModel(std::string rewardId, bool isClaimed);

        /// Of this object alone; it is not saved.
        const std::string& Id() const { return _id; }
        /// The item's id in the catalogue. An empty one is ignored.
        const std::string& RewardId() const { return _rewardId; }
        void SetRewardId(const std::string& rewardId);
        bool IsClaimed() const { return _isClaimed; }
        void SetIsClaimed(bool isClaimed);

        /// Raised only by a real change.
        engine::Event<const std::string&> OnRewardIdChanged;
        engine::Event<bool> OnClaimedChanged;

    private:
        std::string _id;
        std::string _rewardId;
        bool _isClaimed;
    };

    DailyRewardModel(std::string id, std::span<const engine::Ref<ItemModelData>> rewards);

    /// In the order of the days.
    std::span<const RewardModel> GetRewards() const { return _rewards; }
    /// The local midnight that began the day of the last claim, or the earliest date.
    engine::DateTime LastClaimDate() const;
    /// -1 before the first claim.
    int LastClaimedIndex() const;

    bool CanClaim() const;
    /// Gives the player the next gift and saves, if one is due.
    void OnClickClaim();

private:
    std::string _id;
    std::vector<RewardModel> _rewards;
};

}  // namespace mimsy
