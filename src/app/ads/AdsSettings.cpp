/*
 * Binds the stored keys to the fields of the settings asset: both app IDs are required, while an
 * optional key left out keeps its default from the header, such as 15 seconds for the cooldown.
 */
#include "app/ads/AdsSettings.h"

namespace mimsy {

ENGINE_REGISTER(AdsSettings);

void AdsSettings::Describe(engine::Schema<AdsSettings>& schema) {
    schema.Required("AndroidAppID", &AdsSettings::AndroidAppID)
        .Required("IOSAppID", &AdsSettings::IOSAppID)
        .Field("_interstitialCooldown", &AdsSettings::_interstitialCooldown)
        .Field("TestMode", &AdsSettings::TestMode)
        .Field("UseBanner", &AdsSettings::UseBanner)
        .Field("SkipFirstIntersitial", &AdsSettings::SkipFirstIntersitial)
        .Field("BannerADUnit", &AdsSettings::BannerADUnit)
        .Field("CrossPromoEnabled", &AdsSettings::CrossPromoEnabled);
}

}  // namespace mimsy
