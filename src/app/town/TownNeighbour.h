#pragma once

#include "app/touch/IPressable.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// One of the cast standing in the town, who answers a touch with a jump and a call. It needs a skeleton and a collider
/// on its object.
class TownNeighbour : public engine::Component, public IPressableDown {
public:
    static void Describe(engine::Schema<TownNeighbour>& schema);

    void OnPressDown() override;
    bool RaycastTarget() const override { return true; }
    GlobalInputLayer GlobalGroup() const override { return GlobalInputLayer::Global; }
    int LayerDepth() const override { return 0; }
    int LayoutOrder() const override { return 0; }
    float YPosition() const override { return GetObject().Position().y; }
    engine::Ref<engine::Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<engine::Ref<IPressable>> ContainedPressables() const override { return {}; }

private:
    /// Taken in turn.
    std::vector<engine::Ref<engine::AudioClip>> _voices;
    std::size_t _touches = 0;
};

}  // namespace mimsy
