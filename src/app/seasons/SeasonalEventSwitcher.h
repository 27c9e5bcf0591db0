#pragma once

#include "app/seasons/SeasonalEventManager.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Its own object is a decoration's everyday look. At its first frame it gives way to the look of the season, if it has
/// one; so the alternatives must not be its children.
class SeasonalEventSwitcher : public engine::Component {
public:
    struct SeasonalAlternative {
        static void Describe(engine::Schema<SeasonalAlternative>& schema);

        SeasonalEvent eventType = SeasonalEvent::NONE;
        engine::Ref<engine::Object> alternativeObject;
    };

    static void Describe(engine::Schema<SeasonalEventSwitcher>& schema);

protected:
    void OnStart() override;

private:
    std::vector<SeasonalAlternative> _alternatives;
};

}  // namespace mimsy
