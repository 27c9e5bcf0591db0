/*
 * Keeps keyed values in a map and mirrors them in one JSON file. The constructor fills the map
 * from the file, setters and removals touch only the map and raise two flags, and Flush writes the
 * whole map out. The flag _isUnsaved says that the file is behind, and _changedThisFrame that the
 * end of this frame should try to write.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

Preferences::Preferences() : _file(RunOptions::Current().dataFolder / kFileName) {
    try {
        if (files::IsFile(_file)) Load();
    } catch (const std::runtime_error& error) {
        StartAfresh(error.what());
    }
}

void Preferences::Remove(const std::string& key) {
    if (_values.erase(key) > 0) NoteChange();
}

void Preferences::Clear() {
    // Clearing an empty map is no change, so it causes no write.
    if (!_values.empty()) NoteChange();
    _values.clear();
}

void Preferences::Flush() {
    // Lowered even if the write then fails, so that Run does not repeat a failing write at every
    // frame; _isUnsaved stays up and keeps the changes pending.
    _changedThisFrame = false;
    if (!_isUnsaved) return;
    JsonValue::Object members;
    for (const auto& [key, value] : _values) {
        members.push_back({key, std::visit([](const auto& held) { return json::Encode(held); }, value)});
    }
    try {
        files::Replace(_file, JsonValue(std::move(members)).Print(JsonLayout::Pretty));
        _isUnsaved = false;
    } catch (const files::FileError& error) {
        Log::Error("The preferences were not saved. {}", error.what());
    }
}

void Preferences::Run(Phase phase) {
    if (phase == Phase::Flush && _changedThisFrame) Flush();
}

void Preferences::OnPause(bool paused) {
    if (paused) Flush();
}

void Preferences::Set(const std::string& key, Value value) {
    // Variants are equal only if both type and value are: an int 1 over a float 1 counts as a
    // change, an int 1 over an int 1 does not.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    NoteChange();
}

void Preferences::NoteChange() { _isUnsaved = _changedThisFrame = true; }

std::optional<Preferences::Value> Preferences::Decode(const JsonValue& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsInteger()) {
        // 3000000000 is whole but fits no 32-bit int; it is refused here rather than passed on to
        // become a rounded float.
        if (!std::in_range<int>(value.AsInteger())) return {};
        return static_cast<int>(value.AsInteger());
    }
    try {
        const auto number = static_cast<float>(value.AsNumber());
        if (std::isfinite(number)) return number;
    } catch (const JsonError&) {
    }
    return {};
}

/// One odd value costs only itself: the others are as good as ever.
void Preferences::Load() {
    const JsonValue document = JsonValue::Parse(files::Read(_file));
    for (const auto& [key, value] : document.AsObject()) {
        if (std::optional<Value> decoded = Decode(value)) {
            // Stored without NoteChange, since the file holds it already.
            _values[key] = std::move(*decoded);
        } else if (!value.IsNull()) {
            Log::Warning("The preference {} held {}, which is no whole number, number or text, and was dropped.", key,
                         value.Print());
        }
    }
}

void Preferences::StartAfresh(std::string_view reason) {
    _values.clear();
    try {
        Log::Warning("Damaged preferences were set aside as {}. {}", files::SetAside(_file).string(), reason);
    } catch (const files::FileError& error) {
        Log::Error("The preferences are damaged. {}", error.what());
    }
}

}  // namespace engine
