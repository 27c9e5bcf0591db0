#include "engine/ads/StandInAdSettings.h"

#include "engine/ads/TestAdScreen.h"

namespace engine {

ENGINE_REGISTER(StandInAdSettings);

void StandInAdSettings::Describe(Schema<StandInAdSettings>& schema) {
    schema.Field("showTestAds", &StandInAdSettings::showTestAds)
        .Required("screen", &StandInAdSettings::screen)
        .Required("banner", &StandInAdSettings::banner)
        .Field("rewardSeconds", &StandInAdSettings::rewardSeconds);
}

}  // namespace engine
