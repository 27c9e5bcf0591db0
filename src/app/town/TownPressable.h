#pragma once

#include "app/touch/IPressable.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Something on the town map that takes a press. They all rank alike, except by where they stand.
class TownPressable : public engine::Component, public IPressableDown {
public:
    bool RaycastTarget() const override { return true; }
    GlobalInputLayer GlobalGroup() const override { return GlobalInputLayer::Global; }
    int LayerDepth() const override { return 0; }
    int LayoutOrder() const override { return 0; }
    float YPosition() const override { return GetObject().Position().y; }
    engine::Ref<engine::Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<engine::Ref<IPressable>> ContainedPressables() const override { return {}; }
};

}  // namespace mimsy
