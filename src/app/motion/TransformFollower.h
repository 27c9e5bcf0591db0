#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// Glides after a target and switches its own object off on arrival. It stays where it is if the target goes.
class TransformFollower : public engine::Component {
public:
    static void Describe(engine::Schema<TransformFollower>& schema);

    /// Without a new target it follows the one that it has.
    void StartFollowing(engine::Ref<engine::Object> newTarget = {});

private:
    engine::Routine Follow();

    engine::Ref<engine::Object> _target;
    /// The share of the remaining way that it covers in a second.
    float _speed = 5;
    float _stopDistance = 0.1f;
    float _minActiveTime = 1;
};

}  // namespace mimsy
