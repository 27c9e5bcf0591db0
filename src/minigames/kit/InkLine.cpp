#include "minigames/kit/InkLine.h"

#include "engine/effects/Polyline.h"
#include "engine/physics/Colliders.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InkLine);

void InkLine::Describe(Schema<InkLine>& schema) {
    schema.Required("ribbon", &InkLine::_ribbon, kOrOwn)
        .Required("collider", &InkLine::_collider, kOrOwn)
        .Field("solidShare", &InkLine::_solidShare);
}

void InkLine::OnValidate() {
    if (_ribbon->Width() <= 0) throw ContentError("A drawn line needs a width.");
    // Solid where no ink is seen would stop a marble on nothing.
    if (_solidShare <= 0 || _solidShare > 1)
        throw ContentError("A drawn line's solid share must be above 0 and at most 1.");
}

void InkLine::OnCreate() {
    _ribbon->SetInWorld(true);
    _collider->SetPath({});
    _collider->SetEnabled(false);
}

float InkLine::SolidWidth() const { return _ribbon->Width() * _solidShare; }

void InkLine::Show(const std::vector<Vec2>& points) {
    _points = points;
    _ribbon->SetPoints(_points);
    if (_solid) UpdateCollider();
}

void InkLine::MakeSolid() {
    _solid = true;
    // The band is swept round the points: offsetting the two sides of the line by one fixed vector instead would
    // flatten it to nothing where the line runs along that vector.
    _collider->SetRadius(SolidWidth() / 2);
    _collider->SetEnabled(true);
    UpdateCollider();
}

void InkLine::UpdateCollider() { _collider->SetPath(_points.size() < 2 ? std::vector<Vec2>{} : _points); }

}  // namespace mimsy
