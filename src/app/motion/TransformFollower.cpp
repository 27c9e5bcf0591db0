#include "app/motion/TransformFollower.h"

#include "engine/core/Time.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TransformFollower);

void TransformFollower::Describe(Schema<TransformFollower>& schema) {
    schema.Field("target", &TransformFollower::_target)
        .Field("speed", &TransformFollower::_speed)
        .Field("stopDistance", &TransformFollower::_stopDistance)
        .Field("minActiveTime", &TransformFollower::_minActiveTime);
    schema.Operation("StartFollowing", &TransformFollower::StartFollowing)
        .Operation("StartFollowing", +[](TransformFollower& follower) { follower.StartFollowing(); });
}

void TransformFollower::StartFollowing(Ref<Object> newTarget) {
    if (newTarget) _target = newTarget;
    if (!_target) return;
    GetObject().SetActive(true);
    StartRoutine(Follow());
}

Routine TransformFollower::Follow() {
    const double startTime = Time::PreciseNow();
    Object& self = GetObject();
    while (_target) {
        self.SetPosition(Lerp(self.Position(), _target->Position(), _speed * Time::Delta()));
        const bool hasArrived = Distance(self.Position(), _target->Position()) <= _stopDistance;
        if (hasArrived && Time::PreciseNow() - startTime >= _minActiveTime) {
            self.SetActive(false);
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace mimsy
