/*
 * Builds one preference key for each building and room, and clears them through the same function,
 * so both agree on the text.
 */
#include "app/save/RoomRestoreKey.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace mimsy {

std::string RoomRestoreKey(BuildingID building, int room) {
    return engine::Format("House_{}RoomAlreadyInited_{}", building, room);
}

void ClearRoomRestoreKeys() {
    auto& preferences = engine::Use<engine::Preferences>();
    for (const BuildingID building : engine::AllValues<BuildingID>()) {
        for (int room = 0; room < kRoomsPerHouse; ++room) preferences.Remove(RoomRestoreKey(building, room));
    }
    // Once, after all the removals, rather than for each key.
    preferences.Flush();
}

}  // namespace mimsy
