#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// The depot at the end of the road, hidden until the last round is won. It pops up where it is put.
class GarbageEndBuilding : public engine::Component {
public:
    static void Describe(engine::Schema<GarbageEndBuilding>& schema);

    void SpawnAndPlace(engine::Vec3 position);
    /// Where the truck's last road ends.
    engine::Vec2 GetEndPoint() const;

private:
    engine::Ref<engine::Object> _truckEndPoint;
};

}  // namespace mimsy
