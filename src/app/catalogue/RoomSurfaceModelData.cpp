/*
 * Declares the stored keys of a wallpaper or floor asset, of which only "_id" is required.
 */
#include "app/catalogue/RoomSurfaceModelData.h"

#include "engine/render/Material.h"

namespace mimsy {

ENGINE_REGISTER(RoomSurfaceModelData);

void RoomSurfaceModelData::Describe(engine::Schema<RoomSurfaceModelData>& schema) {
    using Surface = RoomSurfaceModelData;
    // These keys carry the underscore of the private members they bind; "preferedAssetPack" has
    // none, as its member is public.
    schema.Required("_id", &Surface::_id).Field("_name", &Surface::_name).Field("_icon", &Surface::_icon);
    schema.Field("_type", &Surface::_type).Field("_mainMaterial", &Surface::_mainMaterial);
    schema.Field("_secondaryMaterial", &Surface::_secondaryMaterial);
    schema.Field("_editorPreviewMaterial", &Surface::_editorPreviewMaterial).Field("_tiling", &Surface::_tiling);
    schema.Field("preferedAssetPack", &Surface::preferedAssetPack);
}

}  // namespace mimsy
