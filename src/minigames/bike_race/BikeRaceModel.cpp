/*
 * Describes the course length and the race's outcome to the schema, on top of the base model's own
 * fields.
 */
#include "minigames/bike_race/BikeRaceModel.h"

namespace mimsy {

using namespace engine;

void BikeRaceModel::Describe(Schema<BikeRaceModel>& schema) {
    schema.Extends<GameModel>()
        .Field("GameLength", &BikeRaceModel::_gameLength)
        .Shown("_userWins", &BikeRaceModel::_userWins);
}

}  // namespace mimsy
