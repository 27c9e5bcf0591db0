/*
 * Pairs gifts with tiles by position once, then finds each tile again by its gift's Id.
 * UpdateRewardUnitViews must run before ShowProgress, which passes over gifts that have no entry.
 */
#include "app/rewards/DailyRewardView.h"

#include "app/catalogue/ItemManager.h"
#include "app/catalogue/ItemModelData.h"
#include "app/rewards/DailyRewardUnitView.h"
#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DailyRewardView);

void DailyRewardView::Describe(Schema<DailyRewardView>& schema) {
    schema.Required("rewardUnitViews", &DailyRewardView::_tiles);
}

void DailyRewardView::UpdateRewardUnitViews(Rewards models) {
    _rewardUnitViews.clear();
    for (std::size_t day = 0; day < std::min(models.size(), _tiles.size()); ++day) {
        // Skipping does not shift the rest: if the second gift is unknown, the third still gets
        // the third tile.
        if (models[day].RewardId().empty()) continue;
        const Ref<ItemModelData> item = ItemManager::Instance()->GetItemModelData(models[day].RewardId());
        if (!item) continue;

        _tiles[day]->Initialize(item->Name(), item->Icon, Format("Day {}", day));
        _rewardUnitViews[models[day].Id()] = _tiles[day];
    }
}

void DailyRewardView::ShowProgress(Rewards models, bool isGiftDue) {
    using enum DailyRewardUnitView::State;
    for (const DailyRewardModel::RewardModel& reward : models) {
        // The first unclaimed gift takes the flag and clears it: claimed, unclaimed, unclaimed
        // with true gives Claimed, Due, Waiting.
        const auto state = reward.IsClaimed() ? Claimed : std::exchange(isGiftDue, false) ? Due : Waiting;
        if (const auto* tile = _rewardUnitViews.Find(reward.Id())) (*tile)->SetState(state);
    }
}

}  // namespace mimsy
