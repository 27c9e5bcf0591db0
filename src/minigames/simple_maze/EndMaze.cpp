/*
 * Ends the simple maze when the ball enters this trigger: a collider whose object has no MazeBall
 * is ignored, otherwise the linked control's FinishLab is called.
 */
#include "minigames/simple_maze/EndMaze.h"

#include "engine/physics/Collider.h"
#include "minigames/simple_maze/MazeBall.h"
#include "minigames/simple_maze/SimpleMazeControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(EndMaze);

void EndMaze::Describe(Schema<EndMaze>& schema) {
    schema.Extends<Component>().Required("SimpleMazeControl", &EndMaze::SimpleMazeControl_);
}

void EndMaze::OnTriggerBegin(Collider& other) {
    if (!other.GetObject().GetComponent<MazeBall>()) return;
    SimpleMazeControl_->FinishLab();
}

}  // namespace mimsy
