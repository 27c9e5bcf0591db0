#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace mimsy {

/// The ball, with a trigger of its own: it tells which area a kick reached by the body that the area's collider
/// belongs to. Areas without one of these bodies, such as the keeper's reach, are not its business.
class SoccerBall : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<SoccerBall>& schema);

    engine::Event<> OnGoalHit, OnGoalKeeperHit, OnGoalPostHit, OnOutsideAreaHit;

protected:
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Ref<engine::Body> _goal, _goalKeeper, _goalPost, _outsideArea;
};

}  // namespace mimsy
