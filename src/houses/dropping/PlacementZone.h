#pragma once

#include <array>

#include "app/catalogue/ItemPlacementZoneType.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class PolygonCollider;
}  // namespace engine

namespace mimsy {

/// An area of floor or wall where views of the matching type may be set down. Its object has a polygon collider that is
/// a trigger, and lies on the physics layer "Floor" or "Wall". Zones must not overlap.
class PlacementZone : public engine::Component {
public:
    static void Describe(engine::Schema<PlacementZone>& schema);

    /// The centre, the middles of the sides and the corners of a box.
    static std::array<engine::Vec2, 9> SamplePoints(const engine::Rect& box);

    ItemPlacementZoneType GetPlacementType() const { return _placementType; }
    engine::Rect GetBounds() const;
    /// Whether the whole box round `other` lies in the zone.
    bool IsInside(const engine::Collider& other) const;
    /// The longest of the moves that would bring each sample point of the box into the zone.
    engine::Vec2 PushInside(const engine::Rect& box) const;

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    ItemPlacementZoneType _placementType = ItemPlacementZoneType::Floor;
    engine::Ref<engine::PolygonCollider> _polygonCollider;
};

}  // namespace mimsy
