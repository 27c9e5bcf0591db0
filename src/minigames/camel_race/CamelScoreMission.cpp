/*
 * Lets the mission progress when a race's final points reach the goal set in content.
 */
#include "minigames/camel_race/CamelScoreMission.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CamelScoreMission);

void CamelScoreMission::Describe(Schema<CamelScoreMission>& schema) {
    schema.Extends<MissionBase>().Field("goalScore", &CamelScoreMission::_goalScore);
}

bool CamelScoreMission::CheckProgression(const CamelRaceModel& model) {
    // The score is tested first, so a race below the goal never reaches UpdateProgress.
    return model.PlayerScore() >= _goalScore && UpdateProgress();
}

}  // namespace mimsy
