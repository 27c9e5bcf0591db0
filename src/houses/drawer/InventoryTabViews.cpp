/*
 * Draws the selected state of the drawer's two kinds of tab. ToggleRender changes only the look,
 * while ToggleSelected also disables the button of the selected tab and enables it again on
 * deselection.
 */
#include "houses/drawer/InventoryTabViews.h"

#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InventoryCategoryView);
ENGINE_REGISTER(InventorySubCategoryView);

void InventoryCategoryView::Describe(Schema<InventoryCategoryView>& schema) {
    schema.Extends<ButtonRender>()
        .Required("_toggleImage", &InventoryCategoryView::_toggleImage)
        .Required("_bgColorImage", &InventoryCategoryView::_bgColorImage)
        .Field("_toggleColor", &InventoryCategoryView::_toggleColor);
}

// The original colour is read once, before the first tint. Reading it again while the tab is on
// would store _toggleColor as the original, and the tab could never return to its own colour.
void InventoryCategoryView::ToggleRender(bool on) {
    // Not taken at creation, since a tab of a hidden drawer is selected before that.
    if (!_originalBgColor) _originalBgColor = _bgColorImage->Tint();
    _toggleImage->SetEnabled(on);
    _bgColorImage->SetTint(on ? _toggleColor : *_originalBgColor);
}

void InventoryCategoryView::ToggleSelected(bool on) {
    ToggleRender(on);
    Enable(!on);
}

void InventorySubCategoryView::Describe(Schema<InventorySubCategoryView>& schema) {
    schema.Extends<ButtonRender>().Required("_toggleImage", &InventorySubCategoryView::_toggleImage);
}

void InventorySubCategoryView::ToggleRender(bool on) { _toggleImage->SetEnabled(on); }

void InventorySubCategoryView::ToggleSelected(bool on) {
    ToggleRender(on);
    Enable(!on);
}

}  // namespace mimsy
