#pragma once

#include "WickFramework/data/UserSettings.h"
#include "engine/scene/Component.h"

namespace wick {

/// Keeps the UserSettings of a game that has no user record of its own. The two share one file, so a game uses one or
/// the other.
class UserSettingsManager : public engine::Component {
public:
    static engine::Ref<UserSettingsManager> Get();
    static std::string GetUserLanguage();

    /// Loads the record, or creates one.
    void Initialize();
    /// A fresh record in the device's language, saved at once.
    void CreateUser();
    UserSettings& GetUserSettings();
    void SaveData() const;
    void ChangeLanguage(const std::string& lang);

protected:
    void OnCreate() override { _instance = this; }

private:
    inline static engine::Ref<UserSettingsManager> _instance;

    std::shared_ptr<UserSettings> _userSettings;
};

}  // namespace wick
