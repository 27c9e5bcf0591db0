#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// Loops one animation while its item is dragged, and another from a moment after it is let go.
class ChangeAnimationsOnDragging : public engine::Component {
public:
    static void Describe(engine::Schema<ChangeAnimationsOnDragging>& schema);

    void OnBeginDrag();
    void OnEndDrag();

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void Loop(const std::string& animation) const;

    engine::Ref<engine::Skeleton> _skeleton;
    std::string _animationOnDrag;
    std::string _animationOnDrop;
    float _animationsMixTime = 0;
    float _dropAnimationDelay = 0.5f;
};

}  // namespace mimsy
