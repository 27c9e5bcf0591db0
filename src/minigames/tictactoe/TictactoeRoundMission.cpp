/*
 * Reports progress only while the model's count of drawn rounds is within a limit.
 */
#include "minigames/tictactoe/TictactoeRoundMission.h"

namespace mimsy {

ENGINE_REGISTER(TictactoeRoundMission);

void TictactoeRoundMission::Describe(engine::Schema<TictactoeRoundMission>& schema) {
    schema.Extends<MissionBase>().Field("maxRounds", &TictactoeRoundMission::_maxRounds);
}

bool TictactoeRoundMission::CheckProgression(const TictactoeModel& model) {
    // Beyond the limit UpdateProgress is not called at all; with a limit of 0, one draw is too
    // many.
    return model.Rounds() <= _maxRounds && UpdateProgress();
}

}  // namespace mimsy
