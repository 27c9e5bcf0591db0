#pragma once

#include "minigames/find_it/FindItModel.h"
#include "minigames/framework/Mission.h"

namespace mimsy {

/// To finish with no more than `maxErrors` wrong picks.
class FindItErrorMission : public Mission<FindItModel> {
public:
    static void Describe(engine::Schema<FindItErrorMission>& schema);

protected:
    bool CheckProgression(const FindItModel& model) override;

private:
    int _maxErrors = 0;
};

}  // namespace mimsy
