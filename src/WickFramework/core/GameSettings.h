#pragma once

#include "engine/assets/Asset.h"

namespace wick {

/// What a game tells the framework about itself.
class GameSettings : public engine::Asset {
public:
    static void Describe(engine::Schema<GameSettings>& schema);

    std::string GameName;
    bool CrossPromoEnabled = false;
    bool AdsEnabled = false;
    bool TutorialEnabled = false;
    engine::Color SceneTransitionColor;
    /// The shortest time for which the transition scene shows, in seconds.
    float MinLoadTime = 1;
};

}  // namespace wick
