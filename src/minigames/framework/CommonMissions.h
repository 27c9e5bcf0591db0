#pragma once

#include "minigames/framework/Mission.h"

// The missions that suit any game.
namespace mimsy {

class WinMission : public Mission<GameModel> {
protected:
    bool CheckProgression(const GameModel& model) override;
};

/// To finish within `timeLimit` seconds.
class TimeLimitMission : public Mission<GameModel> {
public:
    static void Describe(engine::Schema<TimeLimitMission>& schema);

protected:
    bool CheckProgression(const GameModel& model) override;

private:
    float _timeLimit = 0;
};

}  // namespace mimsy
