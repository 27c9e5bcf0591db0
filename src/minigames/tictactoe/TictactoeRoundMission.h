#pragma once

#include "minigames/framework/Mission.h"
#include "minigames/tictactoe/TictactoeModel.h"

namespace mimsy {

/// To finish a game after at most `maxRounds` drawn rounds.
class TictactoeRoundMission : public Mission<TictactoeModel> {
public:
    static void Describe(engine::Schema<TictactoeRoundMission>& schema);

protected:
    bool CheckProgression(const TictactoeModel& model) override;

private:
    int _maxRounds = 0;
};

}  // namespace mimsy
