#pragma once

#include "engine/scene/Component.h"
#include "minigames/air_hockey/AirHockeyTurn.h"

namespace engine {
class WorldText;
}

namespace mimsy {

/// The board above the table: each side's goals, and a pulse of the number that has just changed.
class AirHockeyScore : public engine::Component {
public:
    static void Describe(engine::Schema<AirHockeyScore>& schema);

    void UpdateScore(AirHockeyTurn player, int value);

    engine::Ref<engine::WorldText> Text(AirHockeyTurn player) const;

private:
    engine::Ref<engine::WorldText> _userScore, _computerScore;
};

}  // namespace mimsy
