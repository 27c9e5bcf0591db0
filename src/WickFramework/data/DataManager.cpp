#include "WickFramework/data/DataManager.h"

#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace wick {
namespace {

namespace files = engine::files;
using engine::Log;

constexpr const char* kFolderName = "Saves";
constexpr const char* kExtension = ".binary";

void EmptyFolder(const files::Path& folder) {
    try {
        for (const files::Path& file : files::ListFiles(folder)) {
            files::Remove(file);
            Log::Info("<color=green>{} deleted</color>", file.filename().string());
        }
        for (const files::Path& inner : files::ListFolders(folder)) {
            files::Remove(inner);
            Log::Info("<color=green>Folder {} deleted</color>", inner.string());
        }
    } catch (const files::FileError& error) {
        Log::Error("<color=red>Error deleting data: {}</color>", error.what());
    }
}

}  // namespace

files::Path DataManager::PersDataPath() { return engine::Device::DataFolder(); }

files::Path DataManager::FolderPath() { return PersDataPath() / kFolderName; }

files::Path DataManager::GetStoredDataPath(const DataKey& key) { return FolderPath() / (key.name + kExtension); }

bool DataManager::IsThereStoredData(const DataKey& key) { return files::IsFile(GetStoredDataPath(key)); }

void DataManager::DeleteData(const DataKey& key) {
    if (!IsThereStoredData(key)) return;
    files::Remove(GetStoredDataPath(key));
    Log::Info("<color=green>{} data erased </color>", key.name);
}

void DataManager::DeleteAllData() {
    if (files::IsFolder(FolderPath())) {
        EmptyFolder(FolderPath());
    } else {
        Log::Warning("No folder found to delete data from.");
    }
    engine::Use<engine::Preferences>().Clear();
    OnDeleteAllData.Raise();
}

void DataManager::Write(const DataKey& key, std::string_view bytes) { files::Replace(GetStoredDataPath(key), bytes); }

std::string DataManager::Read(const DataKey& key) { return files::Read(GetStoredDataPath(key)); }

}  // namespace wick
