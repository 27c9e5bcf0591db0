#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace mimsy {

/// Lets bound events change the material of some walls and floors. Nothing is saved.
class RoomSurfacesMaterialManager : public engine::Component {
public:
    static void Describe(engine::Schema<RoomSurfacesMaterialManager>& schema);

    void SetWallMaterial(engine::Ref<engine::Material> material);
    void SetFloorMaterial(engine::Ref<engine::Material> material);
    void SetRoomMaterials(engine::Ref<engine::Material> wallMaterial, engine::Ref<engine::Material> floorMaterial);

private:
    std::vector<engine::Ref<engine::Renderer>> _wallMeshRenderers;
    std::vector<engine::Ref<engine::Renderer>> _floorMeshRenderers;
};

}  // namespace mimsy
