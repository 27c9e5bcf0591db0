/*
 * Completes the starting inventory on load by merging the entries listed in the asset with those
 * found under its folders.
 */
#include "app/catalogue/DefaultInventorySO.h"

#include "app/catalogue/CatalogueFolders.h"
#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"

namespace mimsy {

ENGINE_REGISTER(DefaultInventorySO);

void DefaultInventorySO::Describe(engine::Schema<DefaultInventorySO>& schema) {
    schema.Field("items", &DefaultInventorySO::items).Field("layouts", &DefaultInventorySO::layouts);
    schema.Field("surfaces", &DefaultInventorySO::surfaces).Field("folders", &DefaultInventorySO::_folders);
}

// The same folders are searched once for each type, so one folder may mix items, layouts and
// surfaces.
void DefaultInventorySO::OnLoaded() {
    AppendFromFolders(items, _folders);
    AppendFromFolders(layouts, _folders);
    AppendFromFolders(surfaces, _folders);
}

}  // namespace mimsy
