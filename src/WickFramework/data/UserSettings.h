#pragma once

#include <string>
#include <string_view>

namespace wick {

/// The saved settings of a game that has no user record of its own.
struct UserSettings {
    static constexpr std::string_view kSavedName = "WickFramework.UserSettings";
    static void ListMembers(auto& member) {
        member("Language", &UserSettings::Language);
        member("FirstTime", &UserSettings::FirstTime);
        member("Muted", &UserSettings::Muted);
        member("Advertisement", &UserSettings::Advertisement);
        member("PrivacyPolicyAccepted", &UserSettings::PrivacyPolicyAccepted);
    }

    std::string Language = "en";
    bool FirstTime = true;
    bool Muted = false;
    bool Advertisement = true;
    bool PrivacyPolicyAccepted = false;
};

}  // namespace wick
