/*
 * Seeds two houses and creates others on request.
 */
#include "app/save/BuildingPersistency.h"

namespace mimsy {

BuildingPersistency::BuildingPersistency() {
    AddHouse(BuildingID::HOME);
    AddHouse(BuildingID::DEFAULT_1);
}

HousePersistencyData& BuildingPersistency::AddHouse(BuildingID id) {
    std::shared_ptr<HousePersistencyData>& house = HousePersistency[id];
    // Also replaces a null stored under the id, so the dereference below holds.
    if (!house) house = std::make_shared<HousePersistencyData>();
    return *house;
}

}  // namespace mimsy
