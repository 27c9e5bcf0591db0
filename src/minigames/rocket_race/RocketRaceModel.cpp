/*
 * Describes the race's numbers and state to the engine under the names of their members. It holds
 * no rules of the race: those are the small methods of the class and the code that calls its
 * setters.
 */
#include "minigames/rocket_race/RocketRaceModel.h"

namespace mimsy {

using namespace engine;

void RocketRaceModel::Describe(Schema<RocketRaceModel>& schema) {
    // The entries given as Field are the numbers that tune the race. Those given as Shown are its
    // running state, which changes in play through the setters.
    schema.Extends<GameModel>()
        .Field("PLAYER_VERTICAL_VELOCITY", &RocketRaceModel::PLAYER_VERTICAL_VELOCITY)
        .Field("DISTANCE_TO_REACH_FINAL", &RocketRaceModel::DISTANCE_TO_REACH_FINAL)
        .Field("POWER_UP_ADDEDSPEED", &RocketRaceModel::POWER_UP_ADDEDSPEED)
        .Field("POWER_UP_DURATION", &RocketRaceModel::POWER_UP_DURATION)
        .Field("OBSTACLE_COLLISION_DURATION", &RocketRaceModel::OBSTACLE_COLLISION_DURATION)
        .Field("ENEMY_ADDED_DISTANCE", &RocketRaceModel::ENEMY_ADDED_DISTANCE)
        .Field("ENEMY_REDUCED_DISTANCE", &RocketRaceModel::ENEMY_REDUCED_DISTANCE)
        .Shown("_gameStarted", &RocketRaceModel::_gameStarted)
        .Shown("_currentDistance", &RocketRaceModel::_currentDistance)
        .Shown("_finalReached", &RocketRaceModel::_finalReached)
        .Shown("_userWins", &RocketRaceModel::_userWins);
}

}  // namespace mimsy
