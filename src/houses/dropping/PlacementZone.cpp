/*
 * Treats a box as lying in the zone's polygon when nine sample points of it do, and works out from
 * the same points the push that would bring a box inside. The polygon collider is looked up once
 * in OnCreate and then used without a null check, so the queries need an object that has passed
 * OnValidate and been created.
 */
#include "houses/dropping/PlacementZone.h"

#include <algorithm>

#include "engine/physics/Colliders.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PlacementZone);

void PlacementZone::Describe(Schema<PlacementZone>& schema) {
    schema.Extends<Component>().Field("_placementType", &PlacementZone::_placementType);
}

void PlacementZone::OnValidate() {
    const auto area = GetComponent<PolygonCollider>();
    if (!area || !area->IsTrigger()) {
        throw ContentError(
            "A placement zone needs a PolygonCollider with 'trigger: true', or it is in every item's way.");
    }
}

void PlacementZone::OnCreate() { _polygonCollider = GetComponent<PolygonCollider>(); }

std::array<Vec2, 9> PlacementZone::SamplePoints(const Rect& box) {
    const auto [min, max] = box;
    const Vec2 center = box.Center();
    return {{center,
             {min.x, center.y},
             {max.x, center.y},
             {center.x, max.y},
             {center.x, min.y},
             {min.x, max.y},
             max,
             min,
             {max.x, min.y}}};
}

Rect PlacementZone::GetBounds() const { return _polygonCollider->Bounds(); }

bool PlacementZone::IsInside(const Collider& other) const {
    return std::ranges::all_of(SamplePoints(other.Bounds()),
                               [this](Vec2 point) { return _polygonCollider->Contains(point); });
}

Vec2 PlacementZone::PushInside(const Rect& box) const {
    Vec2 longest;
    for (const Vec2& point : SamplePoints(box)) {
        // For a box that sticks out 0.3 past a straight left edge, its three left points each ask
        // for 0.3 to the right, and that becomes the result.
        const Vec2 push = _polygonCollider->ClosestPoint(point) - point;
        if (SquaredLength(push) > SquaredLength(longest)) longest = push;
    }
    return longest;
}

}  // namespace mimsy
