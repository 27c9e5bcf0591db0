#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace mimsy {

class BuildingControl;
class ButtonRender;

/// Switches a house's edit mode.
class InventoryControl : public engine::Component {
public:
    static void Describe(engine::Schema<InventoryControl>& schema);

    void Initialize(engine::Ref<BuildingControl> house, std::function<void(bool)> onClickEditButton);
    engine::Ref<ButtonRender> EditModeButton() const { return _editModeButton; }
    void OnClickEditMode();

private:
    engine::Ref<ButtonRender> _editModeButton;
    engine::Ref<engine::Object> _editModeOverlay;
    engine::Ref<BuildingControl> _buildingController;
    std::function<void(bool)> _onActiveEditModeChange;
    bool _editActive = false;
};

}  // namespace mimsy
