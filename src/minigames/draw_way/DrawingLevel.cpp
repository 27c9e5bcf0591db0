/*
 * Registers the level component and ties its members to scene data. Both end positions and the
 * drawing controller are required; the throw otherwise keeps its default of 3.
 */
#include "minigames/draw_way/DrawingLevel.h"

#include "minigames/draw_way/DrawingController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DrawingLevel);

void DrawingLevel::Describe(Schema<DrawingLevel>& schema) {
    schema.Extends<Component>()
        .Required("_endLevel", &DrawingLevel::_endLevel)
        .Required("_startLevel", &DrawingLevel::_startLevel)
        .Required("_drawingController", &DrawingLevel::_drawingController)
        .Field("_initialForce", &DrawingLevel::_initialForce)
        .Field("_tutorialPoints", &DrawingLevel::_tutorialPoints);
}

}  // namespace mimsy
