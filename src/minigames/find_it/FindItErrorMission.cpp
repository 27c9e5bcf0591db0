/*
 * Adds a limit on wrong picks to the mission's progress.
 */
#include "minigames/find_it/FindItErrorMission.h"

namespace mimsy {

ENGINE_REGISTER(FindItErrorMission);

void FindItErrorMission::Describe(engine::Schema<FindItErrorMission>& schema) {
    schema.Extends<MissionBase>().Field("maxErrors", &FindItErrorMission::_maxErrors);
}

bool FindItErrorMission::CheckProgression(const FindItModel& model) {
    // UpdateProgress stands second, so it is not called once the errors exceed the limit.
    return model.ErrorCount() <= _maxErrors && UpdateProgress();
}

}  // namespace mimsy
