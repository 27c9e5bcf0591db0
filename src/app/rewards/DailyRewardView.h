#pragma once

#include "app/rewards/DailyRewardModel.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace mimsy {

class DailyRewardUnitView;

/// The tiles of a calendar of gifts. Gifts beyond the last tile are not shown, and one that the catalogue does not know
/// leaves its tile as it was authored.
class DailyRewardView : public engine::Component {
public:
    using Rewards = std::span<const DailyRewardModel::RewardModel>;
    using Tiles = engine::OrderedMap<std::string, engine::Ref<DailyRewardUnitView>>;

    static void Describe(engine::Schema<DailyRewardView>& schema);

    void Initialize(Rewards models) { UpdateRewardUnitViews(models); }
    void UpdateRewardUnitViews(Rewards models);
    /// Ticks what was claimed, and picks out the next gift if one is due.
    void ShowProgress(Rewards models, bool isGiftDue);
    /// By the `Id` of their rewards.
    const Tiles& RewardUnitViews() const { return _rewardUnitViews; }

private:
    std::vector<engine::Ref<DailyRewardUnitView>> _tiles;
    Tiles _rewardUnitViews;
};

}  // namespace mimsy
