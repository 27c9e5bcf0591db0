#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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

    /// As `SaveData`, but only the bytes are written now, which is enough to outlive a crash of the program; they
    /// reach the disk on another thread. Every other call here waits for that first.
    template <class T>
    static void SaveDataSoon(const DataKey& key, const std::shared_ptr<T>& data) {
        if (!data) return engine::Log::Error("No {} data to save", key.name);
        WriteSoon(key, engine::WriteObjectGraph(*data));
    }

    template <class T>
    static void SaveDataList(const DataKey& key, const std::vector<T>& dataListToSave) {
        Write(key, engine::WriteObjectGraph(dataListToSave));
    }

    /// Null when there is no such file. One that is unreadable, damaged or of another type raises `std::runtime_error`.
    /// A save that was cut off before it replaced the file is taken in its place if it reads whole, and else dropped.
    template <class T>
    static std::shared_ptr<T> LoadData(const DataKey& key) {
        if (auto draft = ReadDraft(key)) {
            try {
                auto data = engine::ReadObjectGraph<T>(*draft);
                AdoptDraft(key);
                return data;
            } catch (const std::runtime_error& error) {
                DropDraft(key, error.what());
            }
        }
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

    /// Returns once every save begun by `SaveDataSoon` is on the disk, or has failed.
    static void FinishSaving();

private:
    static void Write(const DataKey& key, std::string_view bytes);
    static void WriteSoon(const DataKey& key, std::string_view bytes);
    static std::string Read(const DataKey& key);
    static std::optional<std::string> ReadDraft(const DataKey& key);
    static void AdoptDraft(const DataKey& key);
    static void DropDraft(const DataKey& key, std::string_view why);
};

}  // namespace wick
