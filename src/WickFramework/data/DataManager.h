#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WickFramework/data/DataPath.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/ObjectGraph.h"

namespace wick {

/// Names a save file: a `DataPath`, or any text of the caller's.
struct DataKey {
    DataKey(DataPath path) : name(engine::NameOf(path)) {}
    DataKey(std::string text) : name(std::move(text)) {}
    DataKey(const char* text) : name(text) {}

    std::string name;
};

/// The save store: one object graph to a file (`engine/storage/ObjectGraph.h` says what a record looks like). It keeps
/// no state, and every call has finished with the disk when it returns. Errors of the file system reach the caller.
class DataManager {
public:
    DataManager() = delete;

    inline static engine::Event<> OnDeleteAllData;

    static std::filesystem::path PersDataPath();
    static std::filesystem::path FolderPath();
    static std::filesystem::path GetStoredDataPath(const DataKey& key);
    static bool IsThereStoredData(const DataKey& key);

    /// Replaces the file whole: an interrupted or failed write leaves the old one as it was.
    template <class T>
    static void SaveData(const DataKey& key, const std::shared_ptr<T>& data) {
        if (!data) return engine::Log::Error("No {} data to save", key.name);
        Write(key, engine::WriteObjectGraph(*data));
    }

    template <class T>
    static void SaveDataList(const DataKey& key, const std::vector<T>& dataListToSave) {
        Write(key, engine::WriteObjectGraph(dataListToSave));
    }

    /// Null when there is no such file. One that is unreadable, damaged or of another type raises `std::runtime_error`.
    template <class T>
    static std::shared_ptr<T> LoadData(const DataKey& key) {
        return IsThereStoredData(key) ? engine::ReadObjectGraph<T>(Read(key)) : nullptr;
    }

    /// As `LoadData`, but a missing file is worth a warning.
    template <class T>
    static std::shared_ptr<std::vector<T>> LoadDataList(const DataKey& key) {
        if (!IsThereStoredData(key)) engine::Log::Warning("No stored data of type {}yet", key.name);
        return LoadData<std::vector<T>>(key);
    }

    static void DeleteData(const DataKey& key);

    /// Empties the store and the preferences, then raises `OnDeleteAllData`. A failure is logged, not raised.
    static void DeleteAllData();

private:
    static void Write(const DataKey& key, std::string_view bytes);
    static std::string Read(const DataKey& key);
};

}  // namespace wick
