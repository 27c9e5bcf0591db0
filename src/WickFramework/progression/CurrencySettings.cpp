/*
 * Names the fields of the currency settings for the engine's schema, with Id as the only required
 * one: CurrencyManager finds entries and seeds balances by it.
 */
#include "WickFramework/progression/CurrencySettings.h"

#include "engine/effects/Particles.h"
#include "engine/render/Sprite.h"

namespace wick {

ENGINE_REGISTER(CurrencySettings);

void GameCurrencyInfo::Describe(engine::Schema<GameCurrencyInfo>& schema) {
    // The effects may stay empty: CurrencyManager then announces a change at once.
    schema.Required("Id", &GameCurrencyInfo::Id)
        .Field("InitialAmount", &GameCurrencyInfo::InitialAmount)
        .Field("Icon", &GameCurrencyInfo::Icon)
        .Field("VFX", &GameCurrencyInfo::VFX)
        .Field("VFX_UI", &GameCurrencyInfo::VFX_UI);
}

void CurrencySettings::Describe(engine::Schema<CurrencySettings>& schema) {
    schema.Field("GameCurrencies", &CurrencySettings::GameCurrencies);
}

}  // namespace wick
