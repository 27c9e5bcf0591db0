#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class BackButton;
class BuildingControl;
class ICharacterMenu;
class InventoryControl;

/// The buttons round a house. Designing and choosing characters exclude each other, so each hides the other's button.
class BuildingView : public engine::Component {
public:
    static void Describe(engine::Schema<BuildingView>& schema);

    /// Binds the character button and the drawer's edit mode to the house.
    BuildingView& Initialize(BuildingControl& house);

    engine::Ref<mimsy::BackButton> BackButton() const { return _backButton; }

    void OnCharacterPlacementPress();
    void OnDesignModePress(bool isEditMode) { ShowCharacterButton(!isEditMode); }
    void ShowDesignButton(bool show);
    void ShowCharacterButton(bool show);

private:
    /// Empty in a house where nobody can be brought in.
    engine::Ref<ICharacterMenu> _characterPlacementController;
    engine::Ref<InventoryControl> _inventoryController;
    engine::Ref<mimsy::BackButton> _backButton;
    bool _isCharacterMenuOpen = false;
};

}  // namespace mimsy
