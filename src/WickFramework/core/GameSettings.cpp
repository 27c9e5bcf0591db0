/*
 * Registers the settings asset and ties its fields to their schema names; a field added to the
 * class needs an entry here to be described too.
 */
#include "WickFramework/core/GameSettings.h"

namespace wick {

ENGINE_REGISTER(GameSettings);

void GameSettings::Describe(engine::Schema<GameSettings>& schema) {
    schema.Field("GameName", &GameSettings::GameName)
        .Field("CrossPromoEnabled", &GameSettings::CrossPromoEnabled)
        .Field("AdsEnabled", &GameSettings::AdsEnabled)
        .Field("TutorialEnabled", &GameSettings::TutorialEnabled)
        .Field("SceneTransitionColor", &GameSettings::SceneTransitionColor)
        .Field("MinLoadTime", &GameSettings::MinLoadTime);
}

}  // namespace wick
