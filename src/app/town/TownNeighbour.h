#pragma once

#include "app/town/TownPressable.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// One of the cast standing in the town, who answers a touch with a jump and a call. It needs a skeleton and a collider
/// on its object.
class TownNeighbour : public TownPressable {
public:
    static void Describe(engine::Schema<TownNeighbour>& schema);

    void OnPressDown() override;

private:
    /// Taken in turn.
    std::vector<engine::Ref<engine::AudioClip>> _voices;
    std::size_t _touches = 0;
};

}  // namespace mimsy
