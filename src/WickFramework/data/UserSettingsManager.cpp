/*
 * Holds one settings record in memory and stores it under the UserInfo key. GetUserSettings loads
 * or creates it on first use, so callers need not call Initialize. SaveData does not load: without
 * a record it logs an error and writes nothing.
 */
#include "WickFramework/data/UserSettingsManager.h"

#include "WickFramework/data/DataManager.h"
#include "WickFramework/data/LanguageCode.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(UserSettingsManager);

Ref<UserSettingsManager> UserSettingsManager::Get() {
    if (!_instance) _instance = Scenes::FindFirst<UserSettingsManager>();
    return _instance;
}

std::string UserSettingsManager::GetUserLanguage() { return LanguageCodeFor(Use<Device>().Locale()); }

void UserSettingsManager::Initialize() {
    // Null means that no file exists. A damaged file throws instead, so it is not overwritten by a
    // new record.
    _userSettings = DataManager::LoadData<UserSettings>(DataPath::UserInfo);
    if (!_userSettings) CreateUser();
}

void UserSettingsManager::CreateUser() {
    _userSettings = std::make_shared<UserSettings>(UserSettings{.Language = GetUserLanguage()});
    SaveData();
}

UserSettings& UserSettingsManager::GetUserSettings() {
    if (!_userSettings) Initialize();
    return *_userSettings;
}

void UserSettingsManager::SaveData() const { DataManager::SaveData(DataPath::UserInfo, _userSettings); }

void UserSettingsManager::ChangeLanguage(const std::string& lang) {
    // A reference into the record: the log must come before the assignment to show the old
    // language.
    std::string& language = GetUserSettings().Language;
    if (language == lang) return;
    Log::Info("Changing language from {} to {}.", language, lang);
    language = lang;
    SaveData();
}

}  // namespace wick
