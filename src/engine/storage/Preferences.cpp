#include "engine/storage/Preferences.h"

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
    if (!_values.empty()) NoteChange();
    _values.clear();
}

void Preferences::Flush() {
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
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    NoteChange();
}

void Preferences::NoteChange() { _isUnsaved = _changedThisFrame = true; }

void Preferences::Load() {
    const JsonValue document = JsonValue::Parse(files::Read(_file));
    for (const auto& [key, value] : document.AsObject()) {
        if (value.IsString()) {
            _values[key] = value.AsString();
        } else if (value.IsInteger()) {
            _values[key] = json::Decode<int>(value);
        } else if (!value.IsNull()) {
            _values[key] = json::Decode<float>(value);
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
