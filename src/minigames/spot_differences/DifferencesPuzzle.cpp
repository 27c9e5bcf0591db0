/*
 * Passes the two positions of a find on to the control that Initialize or the schema sets, and
 * rejects a puzzle whose list of pairs is empty.
 */
#include "minigames/spot_differences/DifferencesPuzzle.h"

#include "engine/data/Node.h"
#include "minigames/spot_differences/DifferencesControl.h"
#include "minigames/spot_differences/DifferencesPair.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DifferencesPuzzle);

void DifferencesPuzzle::Describe(Schema<DifferencesPuzzle>& schema) {
    schema.Extends<Component>()
        .Field("Differences", &DifferencesPuzzle::_differences)
        .Field("_control", &DifferencesPuzzle::_control)
        .Operation("OnDifferenceFound", &DifferencesPuzzle::OnDifferenceFound);
}

void DifferencesPuzzle::OnValidate() {
    if (_differences.empty()) throw ContentError("A puzzle needs at least one difference");
}

// While no control is set, the find is dropped without an error.
void DifferencesPuzzle::OnDifferenceFound(Vec2 dif1position, Vec2 dif2position) const {
    if (_control) _control->OnDifferenceFound(dif1position, dif2position);
}

}  // namespace mimsy
