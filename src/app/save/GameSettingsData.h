#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/storage/PlainRecord.h"

namespace mimsy {

/// The player's language and sound switch. Whoever changes one writes the save.
class GameSettingsData {
public:
    static constexpr std::string_view kSavedName = "GameSettingsData";
    static void ListMembers(auto& member) {
        member("_currentLanguage", &GameSettingsData::_currentLanguage);
        member("_soundOn", &GameSettingsData::_soundOn);
    }

    GameSettingsData() : _currentLanguage(GetUserLanguage()) {}
    explicit GameSettingsData(engine::ForLoading) {}

    /// The nearest of the game's languages to the device's: "en", "es", "la", "fr", "de", "it", "pt", "ru" or "ca".
    static std::string GetUserLanguage();

    const std::string& CurrentLanguage();
    void SetCurrentLanguage(const std::string& code);

    bool SoundOn() const { return _soundOn; }
    void SetSoundOn(bool on);

    /// Raised only by a real change.
    engine::Event<const std::string&> OnLanguageChange;
    engine::Event<bool> OnSoundOnChange;

private:
    std::optional<std::string> _currentLanguage;
    bool _soundOn = true;
};

}  // namespace mimsy
