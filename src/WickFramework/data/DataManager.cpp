/*
 * Keeps the bytes of a key in a file under the save folder, behind the typed templates of the
 * header. Write replaces the file before it returns, while WriteSoon writes a draft and leaves the
 * replacing to the flusher. LoadData asks ReadDraft first, then calls AdoptDraft or DropDraft
 * depending on whether the draft could be read as an object. Those two do not wait for the flusher
 * themselves: they rely on ReadDraft having done so.
 */
#include "WickFramework/data/DataManager.h"

#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Flusher.h"
#include "engine/storage/Preferences.h"

namespace wick {
namespace {

namespace files = engine::files;
using engine::Log;

constexpr const char* kFolderName = "Saves";
constexpr const char* kExtension = ".binary";

// One try covers both loops, so the first failure ends the clearing and leaves the remaining
// entries. The folder itself stays.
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

// The key "UserInfo" gives "Saves/UserInfo.binary" under the data folder.
files::Path DataManager::GetStoredDataPath(const DataKey& key) { return FolderPath() / (key.name + kExtension); }

bool DataManager::IsThereStoredData(const DataKey& key) {
    FinishSaving();
    return files::IsFile(GetStoredDataPath(key));
}

void DataManager::DeleteData(const DataKey& key) {
    FinishSaving();
    // Deleting a key that has no file is not an error and logs nothing.
    if (!IsThereStoredData(key)) return;
    files::Remove(GetStoredDataPath(key));
    Log::Info("<color=green>{} data erased </color>", key.name);
}

void DataManager::DeleteAllData() {
    FinishSaving();
    if (files::IsFolder(FolderPath())) {
        EmptyFolder(FolderPath());
    } else {
        Log::Warning("No folder found to delete data from.");
    }
    engine::Use<engine::Preferences>().Clear();
    // Raised last, so listeners run after the clearing; a missing folder or a logged file error
    // does not hold it back.
    OnDeleteAllData.Raise();
}

void DataManager::FinishSaving() { engine::Use<engine::Flusher>().Wait(); }

void DataManager::Write(const DataKey& key, std::string_view bytes) {
    FinishSaving();
    files::Replace(GetStoredDataPath(key), bytes);
}

void DataManager::WriteSoon(const DataKey& key, std::string_view bytes) {
    // The draft that the flusher may still be renaming is the one about to be written.
    FinishSaving();
    files::BeginReplacing(GetStoredDataPath(key), bytes);
    engine::Use<engine::Flusher>().Finish(GetStoredDataPath(key));
}

std::string DataManager::Read(const DataKey& key) {
    FinishSaving();
    return files::Read(GetStoredDataPath(key));
}

std::optional<std::string> DataManager::ReadDraft(const DataKey& key) {
    FinishSaving();
    const files::Path draft = files::DraftOf(GetStoredDataPath(key));
    if (!files::IsFile(draft)) return std::nullopt;
    return files::Read(draft);
}

void DataManager::AdoptDraft(const DataKey& key) {
    Log::Warning("The last save of {} had not replaced the file when the game stopped, and is taken now.", key.name);
    try {
        files::FinishReplacing(GetStoredDataPath(key));
    } catch (const files::FileError& error) {
        // What was read is kept, and the next save writes it again.
        Log::Error("The save that was taken could not replace the file. {}", error.what());
    }
}

void DataManager::DropDraft(const DataKey& key, std::string_view why) {
    Log::Warning("A save of {} was cut off before it was whole, and the one before it is kept. {}", key.name, why);
    // Just the draft is removed, so LoadData can go on to the stored file.
    files::Remove(files::DraftOf(GetStoredDataPath(key)));
}

}  // namespace wick
