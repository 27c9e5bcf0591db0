#pragma once

#include <vector>

#include "app/cast/Characters.h"
#include "engine/assets/Asset.h"

namespace mimsy {

/// The settings that all games share. Times are in seconds.
class GlobalGameConfig : public engine::Asset {
public:
    static void Describe(engine::Schema<GlobalGameConfig>& schema);

    /// A value outside the cast gets the nearest colour. Throws when the list is too short.
    engine::Color GetColorByCharacter(Characters character) const;

    /// From a game's end to its result screen.
    float startPanelDisplayTime = 1;
    float exitAnimationTime = 1;
    float cameraZoom = 4;
    float cameraZoomDuration = 0.2f;
    engine::Curve zoomCurve;
    /// In the order of `Characters`, NONE included.
    std::vector<engine::Color> characterColors;
};

}  // namespace mimsy
