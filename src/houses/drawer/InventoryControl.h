#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "houses/drawer/InventoryModel.h"
#include "houses/drawer/PendingItems.h"

namespace engine {
struct PointerEvent;
}

namespace mimsy {

class BuildingControl;
class ButtonRender;
class EditButtonRender;
class InventoryView;
class ItemsLayoutModelData;
class RoomSurfaceModelData;

/// A house's edit mode and its drawer. It turns what the child does with the tabs and tiles into new items, wallpapers,
/// floors and whole rooms.
class InventoryControl : public engine::Component {
public:
    static void Describe(engine::Schema<InventoryControl>& schema);

    /// Once, as the house starts.
    void Initialize(engine::Ref<BuildingControl> house, std::function<void(bool)> onClickEditButton);

    const InventoryModel& Model() const { return _model; }
    engine::Ref<ButtonRender> EditModeButton() const;

    void OnClickEditMode();
    void OnClickToggleButton();
    /// Closes the drawer.
    void OnItemDrag() { _model.SetIsOpen(false); }
    void OnClickCategory(int categoryIndex);
    void OnClickSubCategory(int index);

    void OnClickEntry(const InventoryEntryData& entryData);
    /// The item pops up in the middle of the screen, and waits there to be dragged.
    void OnClickItem(const InventoryEntryData& entryData);
    /// The item appears under the finger, already held.
    void OnBeginDragEntry(const engine::PointerEvent& eventData, const InventoryEntryData& entryData);
    void OnClickSurface(const InventoryEntryData& entryData);
    /// Asks first. `index` is into the layouts of the selected sub-category.
    void OnClickLayout(int index);
    /// Lifts the lock that follows a tap on an item or a layout.
    void ResetClick() { _canClick = true; }

protected:
    void OnDestroy() override;

private:
    void SuscribeModel(bool suscribe);
    void OnEditActiveChanged(bool active);
    void OnIsOpenChanged(bool open);

    /// False while the lock holds.
    bool TakeClick(float lockSeconds);
    engine::Routine WaitToClickAgain(float time);
    int RoomAt(engine::Vec2 position) const;
    void OnItemGenerated(engine::Ref<ItemView> item) { _pendingItems.RegisterPendingItem(item); }

    void GlideToRoom(std::function<void()> onArrival);
    void OnConfirmSurface(engine::Ref<RoomSurfaceModelData> surface);
    void AskAboutLayout(engine::Ref<ItemsLayoutModelData> layout);
    engine::Routine OnConfirmLayout(engine::Ref<ItemsLayoutModelData> layout);

    engine::Ref<InventoryView> _view;
    engine::Ref<EditButtonRender> _editButton;
    engine::Vec3 _offsetSpawnPosition;

    InventoryModel _model;
    PendingItems _pendingItems{_model};
    engine::Ref<BuildingControl> _buildingController;
    std::function<void(bool)> _onActiveEditModeChange;
    bool _canClick = true;
};

}  // namespace mimsy
