/*
 * Picks a skin by the calendar when the object starts. OnCreate fetches the puppet that SetSkin
 * needs; OnStart then matches the current event against the list and passes the name on.
 */
#include "app/seasons/SeasonalSkinChanger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SeasonalSkinChanger);

void SeasonalSkinChanger::EventSkinPair::Describe(Schema<EventSkinPair>& schema) {
    schema.Field("eventType", &EventSkinPair::eventType).Field("skinName", &EventSkinPair::skinName);
}

void SeasonalSkinChanger::Describe(Schema<SeasonalSkinChanger>& schema) {
    schema.Field("seasonalSkins", &SeasonalSkinChanger::_seasonalSkins);
    schema.Operation("SetSkin", &SeasonalSkinChanger::SetSkin);
}

void SeasonalSkinChanger::OnCreate() { _skeletonAnimation = GetComponent<Puppet>(); }

void SeasonalSkinChanger::OnStart() {
    const auto festive =
        std::ranges::find(_seasonalSkins, SeasonalEventManager::GetCurrentEvent(), &EventSkinPair::eventType);
    // An event without an entry, or with an empty name, leaves the skin as it is. Where two
    // entries share an event, the first counts.
    if (festive != _seasonalSkins.end() && !festive->skinName.empty()) SetSkin(festive->skinName);
}

void SeasonalSkinChanger::SetSkin(const std::string& skinName) {
    if (!_skeletonAnimation->HasSkin(skinName)) {
        Log::Warning("[SeasonalSkinChanger] Skin '{}' no encontrada en el Skeleton: {}", skinName, GetObject().Name());
        return;
    }
    _skeletonAnimation->SetSkin(skinName);
}

}  // namespace mimsy
