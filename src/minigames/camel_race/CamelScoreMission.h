#pragma once

#include "minigames/camel_race/CamelRaceModel.h"
#include "minigames/framework/Mission.h"

namespace mimsy {

/// Met by a race in which the child scored at least `goalScore`.
class CamelScoreMission : public Mission<CamelRaceModel> {
public:
    static void Describe(engine::Schema<CamelScoreMission>& schema);

protected:
    bool CheckProgression(const CamelRaceModel& model) override;

private:
    int _goalScore = 0;
};

}  // namespace mimsy
