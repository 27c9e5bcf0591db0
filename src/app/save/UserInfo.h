#pragma once

#include <memory>

#include "app/save/BuildingPersistency.h"
#include "app/save/GameProgressData.h"
#include "app/save/GameSettingsData.h"
#include "app/save/InventoryData.h"

namespace mimsy {

/// The root of everything that is kept about the player. Changes are made in memory, and `SaveUserData` writes it
/// whole.
class UserInfo {
public:
    static constexpr std::string_view kSavedName = "UserInfo";
    static void ListMembers(auto& member) {
        member("_inventory", &UserInfo::_inventory);
        member("_gameProgress", &UserInfo::_gameProgress);
        member("_buildingPersistency", &UserInfo::_buildingPersistency);
        member("_gameSettings", &UserInfo::_gameSettings);
    }

    /// The live record. The first call loads it, or makes a fresh one and writes that at once; an unreadable file is
    /// set aside first, with a warning.
    static UserInfo& Instance();

    /// A write that fails, on a full or read-only disk, is logged and leaves the old file whole; the next save tries
    /// again. True when the record is on the disk.
    static bool SaveUserData();
    /// For pause and quit: writes the record if it was ever loaded.
    static bool SaveIfLoaded();
    /// For a change made in a frame that must stay short: the record is written now, but the wait for the disk is
    /// left to another thread. It outlives a crash of the program from the moment that it returns; a later save, a
    /// read, pause and quit wait until it is on the disk. False when the record could not be written.
    static bool SaveSoon();
    /// Deletes the file and the live record, so that references into it must not be used again.
    static void DeleteUserData();

    UserInfo();
    explicit UserInfo(engine::ForLoading) {}

    /// A part that an older file lacks is made with its defaults when first asked for.
    InventoryData& Inventory();
    GameProgressData& GameProgress();
    mimsy::BuildingPersistency& BuildingPersistency();
    GameSettingsData& GameSettings();

private:
    std::shared_ptr<InventoryData> _inventory;
    std::shared_ptr<GameProgressData> _gameProgress;
    std::shared_ptr<mimsy::BuildingPersistency> _buildingPersistency;
    std::shared_ptr<GameSettingsData> _gameSettings;
};

}  // namespace mimsy
