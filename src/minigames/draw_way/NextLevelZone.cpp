/*
 * Turns a marble entering the trigger into a won level: a random cheer is played, if a skeleton
 * was found, and its name is passed to the control given through Init. After a win the zone
 * ignores marbles until Restart is called.
 */
#include "minigames/draw_way/NextLevelZone.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/draw_way/DrawWayControl.h"
#include "minigames/draw_way/IsPlayer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(NextLevelZone);

void NextLevelZone::Describe(Schema<NextLevelZone>& schema) {
    schema.Field("_enabled", &NextLevelZone::_enabled)
        .Required("_anims", &NextLevelZone::_anims)
        .Field("_idle", &NextLevelZone::_idle);
}

void NextLevelZone::OnCreate() { _skeleton = GetObject().GetComponentInDescendants<Skeleton>(); }

void NextLevelZone::OnValidate() {
    if (_anims.empty()) throw ContentError("The goal's friend needs something to cheer with.");
}

void NextLevelZone::OnTriggerBegin(Collider& other) {
    if (!_enabled || !_drawWayControl || !IsPlayer(other)) return;
    // Cleared before the control is told, so another contact cannot report the same win twice.
    _enabled = false;
    const std::string& anim = _anims[Random::Index(_anims.size())];
    if (_skeleton) {
        _skeleton->Play(0, anim);
        _skeleton->Queue(0, _idle, /*loop=*/true);
    }
    _drawWayControl->OnGoalReached(anim);
}

}  // namespace mimsy
