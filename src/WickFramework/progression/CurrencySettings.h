#pragma once

#include "engine/assets/Asset.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

namespace wick {

struct GameCurrencyInfo {
    static void Describe(engine::Schema<GameCurrencyInfo>& schema);

    std::string Id;
    int InitialAmount = 0;
    engine::Ref<engine::Sprite> Icon;
    /// What flies to the counter, in the world and on the interface. Each template needs a ParticleCollision.
    engine::Ref<engine::Particles> VFX;
    engine::Ref<engine::Particles> VFX_UI;
};

/// The currencies that a new player starts with. One that is added later does not reach an existing save.
class CurrencySettings : public engine::Asset {
public:
    static void Describe(engine::Schema<CurrencySettings>& schema);

    std::vector<GameCurrencyInfo> GameCurrencies;
};

}  // namespace wick
