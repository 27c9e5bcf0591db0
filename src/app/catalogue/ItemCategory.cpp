/*
 * Binds the stored keys of the drawer's two kinds of tab, and completes the lists of the second
 * row on load. A subcategory merges its listed entries with those found in its folders, while a
 * category just refers to subcategories and adds no loading step.
 */
#include "app/catalogue/ItemCategory.h"

#include "app/catalogue/CatalogueFolders.h"
#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "engine/render/Sprite.h"

namespace mimsy {

ENGINE_REGISTER(ItemSubCategory);
ENGINE_REGISTER(ItemCategory);

void ItemSubCategory::Describe(engine::Schema<ItemSubCategory>& schema) {
    using Tab = ItemSubCategory;
    schema.Field("ID", &Tab::ID).Field("Name", &Tab::Name).Field("Icon", &Tab::Icon).Field("Items", &Tab::Items);
    // The key "SurfaceMateruals" is spelled as the member is, and content has to match it.
    schema.Field("ItemLayouts", &Tab::ItemLayouts).Field("SurfaceMateruals", &Tab::SurfaceMateruals);
    schema.Field("folders", &Tab::_folders);
}

void ItemSubCategory::OnLoaded() {
    AppendFromFolders(Items, _folders);
    AppendFromFolders(ItemLayouts, _folders);
    AppendFromFolders(SurfaceMateruals, _folders);
}

void ItemCategory::Describe(engine::Schema<ItemCategory>& schema) {
    using Tab = ItemCategory;
    schema.Field("ID", &Tab::ID).Field("Name", &Tab::Name).Field("Icon", &Tab::Icon).Field("IsFixed", &Tab::IsFixed);
    schema.Field("SubCategories", &Tab::SubCategories);
}

}  // namespace mimsy
