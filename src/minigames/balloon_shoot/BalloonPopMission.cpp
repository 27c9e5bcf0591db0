/*
 * Compares the pops of one balloon type with a target and passes on the progress when the
 * comparison holds.
 */
#include "minigames/balloon_shoot/BalloonPopMission.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonPopMission);

void BalloonPopMission::Describe(Schema<BalloonPopMission>& schema) {
    schema.Extends<MissionBase>()
        .Field("balloonType", &BalloonPopMission::_balloonType)
        .Field("numberToPop", &BalloonPopMission::_numberToPop)
        .Field("lessOrEqual", &BalloonPopMission::_lessOrEqual);
}

bool BalloonPopMission::CheckProgression(const BalloonShootModel& model) {
    const int pops = model.Pops(_balloonType);
    // UpdateProgress is skipped while the comparison fails. With a target of 3, `lessOrEqual`
    // accepts 0 to 3 pops, otherwise 3 or more.
    return (_lessOrEqual ? pops <= _numberToPop : pops >= _numberToPop) && UpdateProgress();
}

}  // namespace mimsy
