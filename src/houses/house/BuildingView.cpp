/*
 * Keeps the buttons round a house in step with what the player is doing. Initialize hands the
 * presses of the character button and the drawer's edit mode to the house, not to this view. The
 * view's own press methods then open or close the menu and hide the button of the other activity.
 * A house without a character menu skips everything that concerns it, while the drawer must be
 * there.
 */
#include "houses/house/BuildingView.h"

#include "app/scenes/BackButton.h"
#include "houses/drawer/InventoryControl.h"
#include "houses/house/BuildingControl.h"
#include "houses/house/ICharacterMenu.h"

namespace mimsy {
namespace {

void SetShown(ButtonRender& button, bool show) { show ? button.Show(true) : button.Hide(true); }

}  // namespace

ENGINE_REGISTER(BuildingView);

void BuildingView::Describe(engine::Schema<BuildingView>& schema) {
    schema.Field("_characterPlacementController", &BuildingView::_characterPlacementController);
    schema.Required("_inventoryController", &BuildingView::_inventoryController);
    schema.Required("_backButton", &BuildingView::_backButton);
    schema.Shown("isCharacterMenuOpen", &BuildingView::_isCharacterMenuOpen);
    schema.Operation("OnDesignModePress", &BuildingView::OnDesignModePress);
}

BuildingView& BuildingView::Initialize(BuildingControl& house) {
    _isCharacterMenuOpen = false;
    if (_characterPlacementController) {
        _characterPlacementController->OpenButton()->AssignMethodToButton(
            house, [&house] { house.OnCharacterPlacementPress(); });
    }
    _inventoryController->Initialize(
        &house, [house = engine::Ref(&house)](bool isEditMode) { house->OnDesignModePress(isEditMode); });
    return *this;
}

// Needs a menu. The flag still tells the old state when it picks between closing and opening;
// after the flip, the design button shows only if the menu is now closed.
void BuildingView::OnCharacterPlacementPress() {
    _isCharacterMenuOpen ? _characterPlacementController->CloseMenu() : _characterPlacementController->OpenMenu();
    _isCharacterMenuOpen = !_isCharacterMenuOpen;
    ShowDesignButton(!_isCharacterMenuOpen);
}

void BuildingView::ShowDesignButton(bool show) { SetShown(*_inventoryController->EditModeButton(), show); }

void BuildingView::ShowCharacterButton(bool show) {
    if (_characterPlacementController) SetShown(*_characterPlacementController->OpenButton(), show);
}

}  // namespace mimsy
