/*
 * Puts one material on the wall renderers of a room and another on its floor renderers, and offers
 * this as schema operations. Walls and floors are independent: a null material logs a warning and
 * leaves its half as it was.
 */
#include "houses/surfaces/RoomSurfacesMaterialManager.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace mimsy {

using engine::Material;
using engine::Ref;

ENGINE_REGISTER(RoomSurfacesMaterialManager);

void RoomSurfacesMaterialManager::Describe(engine::Schema<RoomSurfacesMaterialManager>& schema) {
    using Self = RoomSurfacesMaterialManager;
    schema.Field("_wallMeshRenderers", &Self::_wallMeshRenderers);
    schema.Field("_floorMeshRenderers", &Self::_floorMeshRenderers);
    schema.Operation("SetWallMaterial", &Self::SetWallMaterial).Operation("SetFloorMaterial", &Self::SetFloorMaterial);
    schema.Operation("SetRoomMaterials", &Self::SetRoomMaterials);
}

void RoomSurfacesMaterialManager::SetWallMaterial(Ref<Material> material) {
    if (!material) return engine::Log::Warning("Wall renderer or material is null.");
    // The walls all receive the same reference, and each entry in the list must be set.
    for (const auto& wall : _wallMeshRenderers) wall->SetMaterial(material);
}

void RoomSurfacesMaterialManager::SetFloorMaterial(Ref<Material> material) {
    if (!material) return engine::Log::Warning("Floor renderer or material is null.");
    for (const auto& floor : _floorMeshRenderers) floor->SetMaterial(material);
}

void RoomSurfacesMaterialManager::SetRoomMaterials(Ref<Material> wallMaterial, Ref<Material> floorMaterial) {
    // With one argument null, the other half still changes.
    SetWallMaterial(wallMaterial);
    SetFloorMaterial(floorMaterial);
}

}  // namespace mimsy
