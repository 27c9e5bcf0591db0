/*
 * Rebuilds which gifts of a calendar are claimed from one stamp in the save, and writes that stamp
 * on each claim. The stamp, kept under the calendar's id, holds the day and the index of the last
 * claim; gifts are claimed in order, so the index covers all earlier ones.
 */
#include "app/rewards/DailyRewardModel.h"

#include <algorithm>

#include "app/catalogue/ItemModelData.h"
#include "app/save/UserInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/Guid.h"

namespace mimsy {

using namespace engine;

namespace {
GameProgressData::DailyRewardStamps& Stamps() { return UserInfo::Instance().GameProgress().DailyRewardsProgress(); }
}  // namespace

DailyRewardModel::RewardModel::RewardModel(std::string rewardId, bool isClaimed)
    : _id(NewGuid()), _rewardId(std::move(rewardId)), _isClaimed(isClaimed) {
    std::erase(_id, '-');
}

void DailyRewardModel::RewardModel::SetRewardId(const std::string& rewardId) {
    if (rewardId.empty() || rewardId == _rewardId) return;
    _rewardId = rewardId;
    OnRewardIdChanged.Raise(_rewardId);
}

void DailyRewardModel::RewardModel::SetIsClaimed(bool isClaimed) {
    if (std::exchange(_isClaimed, isClaimed) != isClaimed) OnClaimedChanged.Raise(isClaimed);
}

DailyRewardModel::DailyRewardModel(std::string id, std::span<const Ref<ItemModelData>> rewards) : _id(std::move(id)) {
    const int lastClaimed = LastClaimedIndex();
    for (const Ref<ItemModelData>& item : rewards) {
        // The size before adding is the index of the new gift. With a last index of 1, gifts 0 and
        // 1 are claimed and 2 is open; without a stamp it is -1 and none are.
        _rewards.emplace_back(item ? item->ID : "", std::ssize(_rewards) <= lastClaimed);
    }
}

DateTime DailyRewardModel::LastClaimDate() const {
    const auto* stamp = Stamps().Find(_id);
    return stamp ? stamp->LastValidateDate : DateTime();
}

int DailyRewardModel::LastClaimedIndex() const {
    const auto* stamp = Stamps().Find(_id);
    return stamp ? stamp->RewardIndex : -1;
}

bool DailyRewardModel::CanClaim() const {
    // The stamp holds a date without a time, so a claim at 23:50 allows the next one from
    // midnight.
    const bool isNewDay = Use<Device>().LocalNow() >= LastClaimDate().PlusDays(1);
    // An empty calendar can never be claimed, as all_of is true for no elements.
    return isNewDay && !std::ranges::all_of(_rewards, &RewardModel::IsClaimed);
}

void DailyRewardModel::OnClickClaim() {
    if (!CanClaim()) return;

    // CanClaim has made sure that an unclaimed gift exists, so the iterator is valid.
    RewardModel& reward = *std::ranges::find(_rewards, false, &RewardModel::IsClaimed);
    reward.SetIsClaimed(true);
    const int index = LastClaimedIndex() + 1;
    Stamps()[_id] = {.LastValidateDate = Use<Device>().LocalNow().Date(), .RewardIndex = index};
    UserInfo::Instance().Inventory().AddItem(EntrySaveData(reward.RewardId()));
    UserInfo::SaveUserData();
}

}  // namespace mimsy
