/*
 * Swaps a decoration for its seasonal look when it starts. It hides the alternatives, looks up the
 * entry for the current event and, if that has an object, shows it and switches its own object
 * off.
 */
#include "app/seasons/SeasonalEventSwitcher.h"

#include <algorithm>

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SeasonalEventSwitcher);

void SeasonalEventSwitcher::SeasonalAlternative::Describe(Schema<SeasonalAlternative>& schema) {
    schema.Field("eventType", &SeasonalAlternative::eventType)
        .Field("alternativeObject", &SeasonalAlternative::alternativeObject);
}

void SeasonalEventSwitcher::Describe(Schema<SeasonalEventSwitcher>& schema) {
    schema.Field("alternatives", &SeasonalEventSwitcher::_alternatives);
}

void SeasonalEventSwitcher::OnStart() {
    for (const SeasonalAlternative& alternative : _alternatives) {
        if (alternative.alternativeObject) alternative.alternativeObject->SetActive(false);
    }
    // The first match wins, so a second entry for the same event has no effect. Outside the
    // seasons this looks for NONE, the default type of an entry.
    const auto festive =
        std::ranges::find(_alternatives, SeasonalEventManager::GetCurrentEvent(), &SeasonalAlternative::eventType);
    if (festive == _alternatives.end() || !festive->alternativeObject) return;

    festive->alternativeObject->SetActive(true);
    GetObject().SetActive(false);
}

}  // namespace mimsy
