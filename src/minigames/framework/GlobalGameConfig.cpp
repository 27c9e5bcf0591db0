/*
 * Binds the shared game settings to their content names and turns a character into its colour by
 * using the enum value as a list index.
 */
#include "minigames/framework/GlobalGameConfig.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GlobalGameConfig);

void GlobalGameConfig::Describe(Schema<GlobalGameConfig>& schema) {
    schema.Extends<Asset>()
        .Field("startPanelDisplayTime", &GlobalGameConfig::startPanelDisplayTime)
        .Field("exitAnimationTime", &GlobalGameConfig::exitAnimationTime)
        .Field("cameraZoom", &GlobalGameConfig::cameraZoom)
        .Field("cameraZoomDuration", &GlobalGameConfig::cameraZoomDuration)
        .Field("zoomCurve", &GlobalGameConfig::zoomCurve)
        .Field("characterColors", &GlobalGameConfig::characterColors);
}

Color GlobalGameConfig::GetColorByCharacter(Characters character) const {
    // The clamp follows the enum, not the list: -1 reads entry 0, but a list that ends early makes
    // at() throw.
    return characterColors.at(std::clamp(static_cast<int>(character), 0, static_cast<int>(Characters::NONE)));
}

}  // namespace mimsy
