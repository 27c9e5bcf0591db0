#pragma once

#include <string>

#include "app/save/BuildingID.h"

namespace mimsy {

/// The preference that is 1 once a room's items are in the save, so that the save, and no longer the scene, furnishes
/// it.
std::string RoomRestoreKey(BuildingID building, int room);

/// Makes the next visit to every room a first one.
void ClearRoomRestoreKeys();

}  // namespace mimsy
