#include "minigames/circular_maze/CircularMazeBall.h"

#include "engine/physics/Collider.h"
#include "minigames/circular_maze/CircularMazeControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CircularMazeBall);

void CircularMazeBall::Describe(Schema<CircularMazeBall>& schema) { schema.Extends<Component>(); }

void CircularMazeBall::OnTriggerBegin(Collider& other) {
    // A ball that is hidden already has been counted, whatever else it was found in during the same step.
    if (other.GetObject().Name() != kExitName || !GetObject().IsActive() || !_circularMazeControl) return;
    GetObject().SetActive(false);
    _circularMazeControl->BallExit();
}

}  // namespace mimsy
