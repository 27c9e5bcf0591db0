#pragma once

#include <memory>

#include "app/save/HousePersistencyData.h"

namespace mimsy {

/// The saved houses. Nothing here writes the save.
class BuildingPersistency {
public:
    static constexpr std::string_view kSavedName = "BuildingPersistency";
    static void ListMembers(auto& member) { member("HousePersistency", &BuildingPersistency::HousePersistency); }

    BuildingPersistency();

    /// Both give the house's record, and add an empty one when there is none. Ask each time: do not keep it.
    HousePersistencyData& TryGetHouseData(BuildingID id) { return AddHouse(id); }
    HousePersistencyData& AddHouse(BuildingID id);
    void RemoveHouse(BuildingID id) { HousePersistency.Remove(id); }

    engine::OrderedMap<BuildingID, std::shared_ptr<HousePersistencyData>> HousePersistency;
};

}  // namespace mimsy
