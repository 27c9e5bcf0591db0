#pragma once

#include "app/widgets/ButtonRender.h"

namespace mimsy {

class ItemsLayoutModelData;

/// The drawer's picture of a whole furnished room.
class InventoryLayoutView : public ButtonRender {
public:
    static void Describe(engine::Schema<InventoryLayoutView>& schema);

    void Initialize(const ItemsLayoutModelData& layoutData, bool isNew, const Entity& owner,
                    std::function<void()> onClickAction);
    void UpdateRender(const ItemsLayoutModelData& layoutData, bool isNew);
    /// Shows or hides the mark.
    void IsNew(bool isNew) { _newFX->SetActive(isNew); }

private:
    void ConfigureMaterial();

    engine::Ref<engine::Image> _outlineImage;
    engine::Ref<engine::Object> _newFX;
    engine::Color _ownedColor;
};

}  // namespace mimsy
