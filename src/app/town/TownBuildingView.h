#pragma once

#include "app/save/BuildingID.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Puppet;
}  // namespace engine

namespace mimsy {

/// How a building of the town idles and answers a tap.
class TownBuildingView : public engine::Component {
public:
    static void Describe(engine::Schema<TownBuildingView>& schema);

    void Initialize(BuildingID id);
    /// Shrinks it a little, for good.
    void OnPressDown();
    /// It bounces and its door opens.
    void OnPressUp();

private:
    engine::Ref<engine::AudioClip> _tapSound;
    engine::Ref<engine::Puppet> _skeletonAnimation;
    std::string _idleAnimation;
    std::string _openAnimation;
    std::string _clickAnimation;
};

}  // namespace mimsy
