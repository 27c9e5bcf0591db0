#include "minigames/puzzle_rotation/Division.h"

#include "minigames/puzzle_rotation/PuzzleRotationControl.h"

namespace mimsy {

ENGINE_REGISTER(Division);

void Division::Describe(engine::Schema<Division>& schema) {
    schema.Extends<Component>().Shown("index", &Division::index);
}

void Division::SetRefs(engine::Ref<PuzzleRotationControl> controller_, int index_) {
    controller = controller_;
    index = index_;
}

void Division::OnColliderPress() {
    // The frame itself, hidden once play begins, belongs to no controller.
    if (controller) controller->RotateSingle(index);
}

}  // namespace mimsy
