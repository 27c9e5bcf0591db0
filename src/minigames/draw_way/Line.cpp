#include "minigames/draw_way/Line.h"

#include "engine/effects/Polyline.h"
#include "engine/physics/Colliders.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Line);

void Line::Describe(Schema<Line>& schema) {
    schema.Required("col", &Line::_col, kOrOwn).Required("lineRenderer", &Line::_lineRenderer, kOrOwn);
}

void Line::OnValidate() {
    if (_lineRenderer->Width() <= 0) throw ContentError("A drawn line needs a width.");
}

void Line::OnCreate() {
    _lineRenderer->SetInWorld(true);
    // Nothing to roll on until the finger lifts.
    _col->SetPath({});
    _col->SetEnabled(false);
}

void Line::SetPoints(const std::vector<Vec2>& points) {
    _points = points;
    _lineRenderer->SetPoints(_points);
}

void Line::SetCollider() {
    // A band swept round the points keeps its thickness along every direction; offsetting the two sides of the
    // line by the same diagonal would flatten it to nothing where it runs along that diagonal.
    _col->SetRadius(_lineRenderer->Width() / 2);
    _col->SetPath(_points);
    _col->SetEnabled(true);
}

}  // namespace mimsy
