#pragma once

#include "app/town/TownPressable.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// A piece of the town's scenery that answers a touch: it sounds, and its bound event sets it moving. It needs a
/// collider on its object; a press counts at once, as a neighbour's does.
class TownScenery : public TownPressable {
public:
    static void Describe(engine::Schema<TownScenery>& schema);

    void OnPressDown() override;

private:
    engine::Ref<engine::AudioClip> _sound;
    engine::BoundEvent<> _onPress;
};

}  // namespace mimsy
