#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/platform/DateTime.h"

namespace mimsy {

class ItemModelData;

/// A calendar of gifts: one catalogue item a day, and the period in which it runs.
class DailyRewardConfig : public engine::Asset {
public:
    static void Describe(engine::Schema<DailyRewardConfig>& schema);

    /// The key of the player's progress in the save.
    const std::string& ID() const { return _configId; }
    const std::vector<engine::Ref<ItemModelData>>& Rewards() const { return _rewards; }

    bool HasEndDate() const { return !_activationEndIso.empty(); }
    /// In UTC. A text that is no date gives the earliest one.
    engine::DateTime StartDate() const;
    engine::DateTime EndDate() const;
    bool HasExpired() const;
    /// Both ends of the period count.
    bool IsActive() const;

private:
    std::string _configId = "daily_reward_default";
    std::string _activationStartIso = "0001-01-01T00:00:00Z";
    std::string _activationEndIso;
    std::vector<engine::Ref<ItemModelData>> _rewards;
};

}  // namespace mimsy
