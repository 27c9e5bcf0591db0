#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Facility.h"
#include "engine/storage/JsonValue.h"

namespace engine {

/// Small values that outlive the run, by key: `Use<Preferences>().SetInt("Level", 3)`. A key holds one value, and
/// reading it as another type gives the fallback. Changes reach the disk at the end of the frame, on pause and on quit.
class Preferences : public Facility {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    /// Reads the data folder's file. A damaged one is set aside with a warning; a value of another type than these is
    /// dropped with a warning, and the others kept.
    Preferences();

    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool Contains(const std::string& key) const { return _values.contains(key); }
    void Remove(const std::string& key);
    void Clear();

    /// Writes the changes now. A failure is logged, and tried again with the next change, pause or quit.
    void Flush();

    void Run(Phase phase) override;
    void OnPause(bool paused) override;
    void OnQuit() override { Flush(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value);
    void NoteChange();
    static std::optional<Value> Decode(const JsonValue& value);
    void Load();
    void StartAfresh(std::string_view reason);

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _isUnsaved = false;
    bool _changedThisFrame = false;
};

}  // namespace engine
