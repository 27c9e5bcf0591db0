/*
 * Keeps a set of discovered ids and mirrors it as one joined string in the preferences. The set is
 * read back at creation, and each new id is announced to subscribers and then saved at once.
 */
#include "app/tips/PlayerDiscoveryService.h"

#include <ranges>

#include "WickFramework/utilities/SoleInstance.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PlayerDiscoveryService);

void PlayerDiscoveryService::Report(const std::string& id) {
    if (_instance) _instance->MarkAsDiscovered(id);
}

void PlayerDiscoveryService::OnCreate() {
    if (wick::KeepAsSoleInstance(*this, _instance)) Load();
}

void PlayerDiscoveryService::MarkAsDiscovered(const std::string& id) {
    // A known id ends here, without an event or a write.
    if (!_discoveries.Add(id)) return;
    Log::Info("Acci\uFFFDn descubierta: {}", id);
    OnActionDiscovered.Raise(id);
    Save();
}

void PlayerDiscoveryService::Load() {
    const std::string saved = Use<Preferences>().GetString(SAVE_KEY);
    if (saved.empty()) return;
    for (const auto id : std::views::split(saved, SEPARATOR)) _discoveries.Add({id.begin(), id.end()});
    Log::Info("Cargados {} tips descubiertos.", _discoveries.size());
}

void PlayerDiscoveryService::Save() const {
    Preferences& preferences = Use<Preferences>();
    if (_discoveries.empty()) return preferences.Remove(SAVE_KEY);

    std::string joined;
    // Ids a and b give a|b| and then a|b. An id must not contain the separator, or Load would
    // split it in two.
    for (const std::string& id : _discoveries) joined += id + SEPARATOR;
    joined.pop_back();
    preferences.SetString(SAVE_KEY, joined);
    preferences.Flush();
    Log::Info("Progreso de tips guardado.");
}

}  // namespace mimsy
