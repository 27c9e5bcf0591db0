/*
 * Shows the depot at a given place, growing it from nothing, and tells where the last road must
 * end.
 */
#include "minigames/draw_path/GarbageEndBuilding.h"

#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GarbageEndBuilding);

namespace {
constexpr float kScaleInSeconds = 0.4f;
}  // namespace

void GarbageEndBuilding::Describe(Schema<GarbageEndBuilding>& schema) {
    schema.Required("_truckEndPoint", &GarbageEndBuilding::_truckEndPoint);
}

void GarbageEndBuilding::SpawnAndPlace(Vec3 position) {
    Object& building = GetObject();
    building.SetActive(true);
    building.SetPosition(position);
    building.SetLocalScale(Vec3(0, 0, 0));
    tween::Scale(*this, building, 1, kScaleInSeconds).Ease(engine::Ease::OutBack);
}

// Gives the marker's position at the moment of the call; the game asks after the 1.25-second
// camera glide, when the 0.4-second growth is over.
Vec2 GarbageEndBuilding::GetEndPoint() const { return Vec2(_truckEndPoint->Position()); }

}  // namespace mimsy
