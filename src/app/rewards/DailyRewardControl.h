#pragma once

#include <optional>

#include "app/rewards/DailyRewardModel.h"
#include "engine/scene/Component.h"

namespace mimsy {

class DailyRewardConfig;
class DailyRewardView;

/// Runs a calendar of gifts. Given a `_config` in content, it sets itself up as soon as the catalogue is ready.
class DailyRewardControl : public engine::Component {
public:
    static void Describe(engine::Schema<DailyRewardControl>& schema);

    void Initialize(engine::Ref<DailyRewardConfig> dailyRewardConfig);
    /// Shows how things stand now; midnight may have passed.
    void Refresh();
    void OnClickClaim();

protected:
    void OnStart() override;

private:
    bool IsGiftDue() const;

    engine::Ref<DailyRewardView> _view;
    engine::Ref<DailyRewardConfig> _config;
    /// What shows only while a gift can be claimed, and what shows otherwise.
    std::vector<engine::Ref<engine::Object>> _whenDue;
    std::vector<engine::Ref<engine::Object>> _whenNotDue;
    engine::BoundEvent<> _onClaimed;

    std::optional<DailyRewardModel> _model;
};

}  // namespace mimsy
