#pragma once

#include "minigames/balloon_shoot/BalloonShootModel.h"
#include "minigames/framework/Mission.h"

namespace mimsy {

/// To pop at least `numberToPop` balloons of one type, or with `lessOrEqual` at most that many.
class BalloonPopMission : public Mission<BalloonShootModel> {
public:
    static void Describe(engine::Schema<BalloonPopMission>& schema);

protected:
    bool CheckProgression(const BalloonShootModel& model) override;

private:
    BalloonType _balloonType = BalloonType::NORMAL;
    int _numberToPop = 0;
    bool _lessOrEqual = false;
};

}  // namespace mimsy
