#include "houses/drawer/InventoryControl.h"

#include "app/widgets/ButtonRender.h"

namespace mimsy {

ENGINE_REGISTER(InventoryControl);

void InventoryControl::Describe(engine::Schema<InventoryControl>& schema) {
    schema.Required("editModeButton", &InventoryControl::_editModeButton);
    schema.Required("editModeOverlay", &InventoryControl::_editModeOverlay);
}

void InventoryControl::Initialize(engine::Ref<BuildingControl> house, std::function<void(bool)> onClickEditButton) {
    _buildingController = house;
    _onActiveEditModeChange = std::move(onClickEditButton);
    _editModeButton->AssignMethodToButton(*this, [this] { OnClickEditMode(); });
}

void InventoryControl::OnClickEditMode() {
    _editActive = !_editActive;
    _editModeOverlay->SetActive(_editActive);
    _onActiveEditModeChange(_editActive);
}

}  // namespace mimsy
