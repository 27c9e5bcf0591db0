#pragma once

#include "characters/panel/CharacterPlacementModel.h"
#include "characters/panel/CharacterPlacementView.h"
#include "engine/scene/Component.h"
#include "houses/house/ICharacterMenu.h"

namespace mimsy {

/// The panel from which characters are pulled into a house, and onto which they are dropped to leave it. A touch that
/// ends outside closes it, so its button must be a descendant of its view, or one tap would close and open it.
class CharacterPlacementControl : public engine::Component, public ICharacterMenu {
public:
    static void Describe(engine::Schema<CharacterPlacementControl>& schema);

    engine::Ref<ButtonRender> OpenButton() const override { return _view->OpenButton(); }
    void OpenMenu() override;
    void CloseMenu() override;

    engine::Ref<CharacterPlacementView> View() const { return _view; }
    /// Whether the finger was over the panel when a character last moved or was let go.
    bool OverInventory() const { return _overInventory; }

    // The drag of any character of the house. Positions are its finger's, on the screen.

    void OnBeginDrag(CharacterView& character);
    void OnDrag(engine::Vec2 screenPosition);
    void OnEndDrag(CharacterView& character, engine::Vec2 screenPosition);

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    bool IsDragging() const;
    bool ClickedOutsideMenu() const;
    CharacterPlacementView::DragStart DragStartHandler();
    void HandleCharacterDragStart(InventoryCharacterView& icon, int finger);
    void StoreCharacter(CharacterView& character);

    engine::Ref<CharacterPlacementView> _view;
    engine::Ref<BuildingControl> _buildingController;
    engine::Ref<engine::Camera> _mainCamera;
    CharacterPlacementModel::Templates _characterViewPrefabs;

    CharacterPlacementModel _model;
    /// Each finger can carry one.
    std::vector<engine::Ref<CharacterView>> _dragged;
    bool _overInventory = false;
};

}  // namespace mimsy
