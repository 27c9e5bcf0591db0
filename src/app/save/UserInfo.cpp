#include "app/save/UserInfo.h"

#include "WickFramework/data/DataManager.h"
#include "app/save/RoomRestoreKey.h"
#include "engine/core/Facility.h"
#include "engine/storage/Files.h"

namespace mimsy {
namespace {

using wick::DataManager;

constexpr wick::DataPath kFile = wick::DataPath::UserInfo;

engine::PerRun<std::shared_ptr<UserInfo>> liveRecord;

/// Null when there is no file to be had. If a damaged one cannot even be renamed, that error goes to the caller, so
/// that it is never written over.
std::shared_ptr<UserInfo> LoadOrSetAside() {
    try {
        return DataManager::LoadData<UserInfo>(kFile);
    } catch (const std::runtime_error& error) {
        const auto aside = engine::files::SetAside(DataManager::GetStoredDataPath(kFile));
        engine::Log::Warning("The save could not be read, and was set aside as {}. {}", aside.string(), error.what());
        return nullptr;
    }
}

void LoadOrCreateUserData() {
    *liveRecord = LoadOrSetAside();
    if (*liveRecord) return;
    // The keys say that rooms are furnished from a save that is gone. They go first, so that stopping between the two
    // writes cannot leave those rooms bare.
    ClearRoomRestoreKeys();
    *liveRecord = std::make_shared<UserInfo>();
    UserInfo::SaveIfLoaded();
}

template <class Part>
Part& Ensure(std::shared_ptr<Part>& part) {
    if (!part) part = std::make_shared<Part>();
    return *part;
}

}  // namespace

UserInfo& UserInfo::Instance() {
    if (!*liveRecord) LoadOrCreateUserData();
    return **liveRecord;
}

bool UserInfo::SaveUserData() {
    Instance();
    return SaveIfLoaded();
}

bool UserInfo::SaveIfLoaded() {
    if (!*liveRecord) return false;
    try {
        DataManager::SaveData(kFile, *liveRecord);
        return true;
    } catch (const engine::files::FileError& error) {
        engine::Log::Error("The game was not saved, and the last save is kept whole. {}", error.what());
        return false;
    }
}

bool UserInfo::SaveSoon() {
    Instance();
    try {
        DataManager::SaveDataSoon(kFile, *liveRecord);
        return true;
    } catch (const engine::files::FileError& error) {
        engine::Log::Error("The game was not saved, and the last save is kept whole. {}", error.what());
        return false;
    }
}

void UserInfo::DeleteUserData() {
    DataManager::DeleteData(kFile);
    liveRecord->reset();
}

UserInfo::UserInfo() {
    Ensure(_inventory);
    Ensure(_gameProgress);
    Ensure(_buildingPersistency);
    Ensure(_gameSettings);
}

InventoryData& UserInfo::Inventory() { return Ensure(_inventory); }

GameProgressData& UserInfo::GameProgress() { return Ensure(_gameProgress); }

BuildingPersistency& UserInfo::BuildingPersistency() { return Ensure(_buildingPersistency); }

GameSettingsData& UserInfo::GameSettings() { return Ensure(_gameSettings); }

}  // namespace mimsy
