#pragma once

#include "app/widgets/ButtonRender.h"

namespace mimsy {

/// A tab of the drawer's first row.
class InventoryCategoryView : public ButtonRender {
public:
    static void Describe(engine::Schema<InventoryCategoryView>& schema);

    /// Its background while it is not selected; otherwise that of its template.
    void SetRestingColor(engine::Color color) { _originalBgColor = color; }
    void ToggleRender(bool on);
    /// A selected tab takes no clicks.
    void ToggleSelected(bool on);

private:
    engine::Ref<engine::Image> _toggleImage;
    engine::Ref<engine::Image> _bgColorImage;
    engine::Color _toggleColor;
    std::optional<engine::Color> _originalBgColor;
};

/// A tab of the drawer's second row.
class InventorySubCategoryView : public ButtonRender {
public:
    static void Describe(engine::Schema<InventorySubCategoryView>& schema);

    void ToggleRender(bool on);
    /// A selected tab takes no clicks.
    void ToggleSelected(bool on);

private:
    engine::Ref<engine::Image> _toggleImage;
};

}  // namespace mimsy
