/*
 * Describes the game's counts to the schema and answers, after each throw, whether the game is
 * won.
 */
#include "minigames/basketball/BasketModel.h"

namespace mimsy {

using namespace engine;

void BasketModel::Describe(Schema<BasketModel>& schema) {
    schema.Extends<GameModel>()
        .Field("iterations", &BasketModel::_iterations)
        .Shown("iteration", &BasketModel::_iteration)
        .Shown("misses", &BasketModel::_misses);
}

// A basket isn't counted here, because the ball has already raised _iteration.
bool BasketModel::AddBasket(bool isBasket) {
    if (isBasket) return CheckWinCondition();
    AddMiss();
    return false;
}

}  // namespace mimsy
