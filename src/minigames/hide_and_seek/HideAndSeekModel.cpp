/*
 * Opens the number of places in the first round to content.
 */
#include "minigames/hide_and_seek/HideAndSeekModel.h"

namespace mimsy {

using namespace engine;

void HideAndSeekModel::Describe(Schema<HideAndSeekModel>& schema) {
    schema.Extends<GameModel>().Field("_minHiddingPlaces", &HideAndSeekModel::_minHiddingPlaces);
}

}  // namespace mimsy
