/*
 * Sorts the ball's trigger contacts by the body behind the collider and raises the matching event,
 * which SoccerControl turns into the result of the kick.
 */
#include "minigames/soccer/SoccerBall.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SoccerBall);

void SoccerBall::Describe(Schema<SoccerBall>& schema) {
    schema.Extends<Component>()
        .Required("_goal", &SoccerBall::_goal)
        .Required("_goalKeeper", &SoccerBall::_goalKeeper)
        .Required("_goalPost", &SoccerBall::_goalPost)
        .Required("_outsideArea", &SoccerBall::_outsideArea);
}

void SoccerBall::OnTriggerBegin(Collider& other) {
    const Ref<Body> body = other.AttachedBody();
    // A collider without a body can't be one of the four areas.
    if (!body) return;
    // One contact raises one event at most, but a flight may make several contacts; the listener
    // has to keep to the first.
    if (body == _goal) {
        OnGoalHit.Raise();
    } else if (body == _goalKeeper) {
        OnGoalKeeperHit.Raise();
    } else if (body == _goalPost) {
        OnGoalPostHit.Raise();
    } else if (body == _outsideArea) {
        OnOutsideAreaHit.Raise();
    }
}

}  // namespace mimsy
