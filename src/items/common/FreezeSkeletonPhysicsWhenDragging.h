#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// Loops "idle2", which should hold the rig still, while its item is dragged, and "idle" again once it has settled.
class FreezeSkeletonPhysicsWhenDragging : public engine::Component {
public:
    static void Describe(engine::Schema<FreezeSkeletonPhysicsWhenDragging>& schema);

    void OnBeginDrag();
    void OnEndDrag();
    /// Switches the bone followers below the skeleton that drive their bones.
    void ActivatePhysics(bool value);

protected:
    void OnCreate() override;

private:
    void Loop(std::string_view animation) const;

    engine::Ref<engine::Skeleton> _skeleton;
};

}  // namespace mimsy
