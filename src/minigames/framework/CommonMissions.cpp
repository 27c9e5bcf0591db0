/*
 * Two missions that test the model and call UpdateProgress only when their condition holds,
 * because && stops at a false left side.
 */
#include "minigames/framework/CommonMissions.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(WinMission);
ENGINE_REGISTER(TimeLimitMission);

bool WinMission::CheckProgression(const GameModel& model) { return model.CheckWinCondition() && UpdateProgress(); }

void TimeLimitMission::Describe(Schema<TimeLimitMission>& schema) {
    schema.Extends<MissionBase>().Field("timeLimit", &TimeLimitMission::_timeLimit);
}

bool TimeLimitMission::CheckProgression(const GameModel& model) {
    // The limit is inclusive: with 30, a time of 30.0 counts and 30.1 does not.
    return model.TimeElapsed() <= _timeLimit && UpdateProgress();
}

}  // namespace mimsy
