/*
 * Sets up a layout's tile with its icon, outline colour, new mark and click action, and gives its
 * artwork a material of its own with the shine turned off.
 */
#include "houses/drawer/InventoryLayoutView.h"

#include "app/catalogue/ItemsLayoutModelData.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InventoryLayoutView);

void InventoryLayoutView::Describe(Schema<InventoryLayoutView>& schema) {
    schema.Extends<ButtonRender>()
        .Required("_outlineImage", &InventoryLayoutView::_outlineImage)
        .Required("_newFX", &InventoryLayoutView::_newFX)
        .Field("_ownedColor", &InventoryLayoutView::_ownedColor);
}

void InventoryLayoutView::Initialize(const ItemsLayoutModelData& layoutData, bool isNew, const Entity& owner,
                                     std::function<void()> onClickAction) {
    AssignMethodToButton(owner, std::move(onClickAction));
    UpdateRender(layoutData, isNew);
    Show(true);
}

// Can be called alone to refresh the look; the click action and the visibility stay as Initialize
// left them.
void InventoryLayoutView::UpdateRender(const ItemsLayoutModelData& layoutData, bool isNew) {
    ChangeSprite(layoutData.Icon);
    _outlineImage->SetTint(_ownedColor);
    IsNew(isNew);
    ConfigureMaterial();
}

void InventoryLayoutView::ConfigureMaterial() {
    // The shared material is copied first, as setting the float on it directly would reach
    // whatever else draws with it.
    const Ref<Material> own = Artwork()->SharedMaterial()->Copy(*this);
    own->SetFloat("_EnableShine", 0);
    Artwork()->SetMaterial(own);
}

}  // namespace mimsy
