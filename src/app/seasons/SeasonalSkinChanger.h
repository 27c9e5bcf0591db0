#pragma once

#include "app/seasons/SeasonalEventManager.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace mimsy {

/// At its first frame, dresses the skeleton on its object in the skin of the season, if it has one.
class SeasonalSkinChanger : public engine::Component {
public:
    struct EventSkinPair {
        static void Describe(engine::Schema<EventSkinPair>& schema);

        SeasonalEvent eventType = SeasonalEvent::NONE;
        std::string skinName;
    };

    static void Describe(engine::Schema<SeasonalSkinChanger>& schema);

    /// A skin that the rig lacks changes nothing, with a warning.
    void SetSkin(const std::string& skinName);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<EventSkinPair> _seasonalSkins;
    engine::Ref<engine::Puppet> _skeletonAnimation;
};

}  // namespace mimsy
