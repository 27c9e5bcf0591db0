/*
 * Declares a tip's authored fields to the engine's schema and looks up its banner text by
 * language. Only discoveryID is marked as required.
 */
#include "app/tips/GameTipSO.h"

#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameTipSO);

void GameTipSO::Describe(Schema<GameTipSO>& schema) {
    schema.Required("discoveryID", &GameTipSO::discoveryID)
        .Field("activationDelay", &GameTipSO::activationDelay)
        .Field("requiredContext", &GameTipSO::requiredContext)
        .Field("actionType", &GameTipSO::actionType)
        .Field("isHighPriority", &GameTipSO::isHighPriority)
        .Field("displayDuration", &GameTipSO::displayDuration)
        .Field("bannerText", &GameTipSO::bannerText)
        .Field("directionTip", &GameTipSO::directionTip)
        .Field("dragDuration", &GameTipSO::dragDuration);
}

// Assigns the whole map, so texts already written are lost, also those in languages that are not
// in this list.
void GameTipSO::Reset() {
    bannerText = {
        {"es", {"Texto largo para Espa\uFFFDa..."}}, {"fr", {"Texto largo para Francia..."}},
        {"it", {"Texto largo para Italia..."}},      {"de", {"Texto largo para Alemania..."}},
        {"ru", {"Texto largo para Rusia..."}},       {"pt", {"Texto largo para Portugal..."}},
        {"ca", {"Texto largo para Catalunya..."}},   {"en", {"Texto largo para Inglaterra..."}},
    };
}

std::string GameTipSO::BannerTextIn(const std::string& language) const {
    // Only the presence of a key counts: an entry with an empty text is returned as it is, and
    // English is tried only if the language has no entry.
    if (const wick::LongString* own = bannerText.Find(language)) return own->text;
    if (const wick::LongString* english = bannerText.Find("en")) return english->text;
    Log::Warning("Falta la clave de idioma '{}' y la clave 'en' en el bannerText.", language);
    return "MISSING TEXT";
}

}  // namespace mimsy
