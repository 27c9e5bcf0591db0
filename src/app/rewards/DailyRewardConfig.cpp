/*
 * Reads the calendar's period from two ISO texts and compares it with the device's UTC clock. The
 * texts are parsed anew on each call.
 */
#include "app/rewards/DailyRewardConfig.h"

#include "app/catalogue/ItemModelData.h"
#include "engine/platform/Device.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DailyRewardConfig);

void DailyRewardConfig::Describe(Schema<DailyRewardConfig>& schema) {
    schema.Field("configId", &DailyRewardConfig::_configId)
        .Field("activationStartIso", &DailyRewardConfig::_activationStartIso)
        .Field("activationEndIso", &DailyRewardConfig::_activationEndIso)
        .Field("rewards", &DailyRewardConfig::_rewards);
}

DateTime DailyRewardConfig::StartDate() const { return DateTime::Parse(_activationStartIso).value_or(DateTime()); }

DateTime DailyRewardConfig::EndDate() const { return DateTime::Parse(_activationEndIso).value_or(DateTime()); }

// An empty end means that the calendar never expires. An end that is no date becomes the earliest
// one, so the calendar counts as expired.
bool DailyRewardConfig::HasExpired() const { return HasEndDate() && Use<Device>().UtcNow() > EndDate(); }

bool DailyRewardConfig::IsActive() const { return Use<Device>().UtcNow() >= StartDate() && !HasExpired(); }

}  // namespace mimsy
