/*
 * Chooses a first language from the device's locale, and tells listeners when the language or the
 * sound switch changes. A stored language wins over the device's.
 */
#include "app/save/GameSettingsData.h"

#include "WickFramework/data/LanguageCode.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace mimsy {
namespace {

/// The game speaks three languages more than the framework.
std::string GameLanguageFor(const engine::Locale& locale) {
    if (locale.language == "ca" || locale.language == "it" || locale.language == "ru") return locale.language;
    if (locale.language == "be") return "ru";
    return wick::LanguageCodeFor(locale);
}

}  // namespace

std::string GameSettingsData::GetUserLanguage() {
    std::string code = GameLanguageFor(engine::Use<engine::Device>().Locale());
    engine::Log::Info("Final language: {}", code);
    return code;
}

const std::string& GameSettingsData::CurrentLanguage() {
    // Empty only when a record was loaded without a language; the choice is then made once, and no
    // event is raised.
    if (!_currentLanguage) _currentLanguage = GetUserLanguage();
    return *_currentLanguage;
}

void GameSettingsData::SetCurrentLanguage(const std::string& code) {
    if (_currentLanguage == code) return;
    // Stored before the event, so a listener that asks for CurrentLanguage gets the new one.
    _currentLanguage = code;
    OnLanguageChange.Raise(code);
}

void GameSettingsData::SetSoundOn(bool on) {
    if (_soundOn == on) return;
    _soundOn = on;
    OnSoundOnChange.Raise(on);
}

}  // namespace mimsy
