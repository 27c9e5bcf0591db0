/*
 * Registers the layout component and lists its three references in the schema, so that content can
 * fill what the class's accessors hand out.
 */
#include "houses/surfaces/PremadeItemLayout.h"

#include "app/catalogue/RoomSurfaceModelData.h"

namespace mimsy {

ENGINE_REGISTER(PremadeItemLayout);

void PremadeItemLayout::Describe(engine::Schema<PremadeItemLayout>& schema) {
    schema.Field("_itemsTransorm", &PremadeItemLayout::_itemsTransorm);
    schema.Field("_wallSurfaceModelData", &PremadeItemLayout::_wallSurfaceModelData);
    schema.Field("_floorSurfaceModelData", &PremadeItemLayout::_floorSurfaceModelData);
}

}  // namespace mimsy
