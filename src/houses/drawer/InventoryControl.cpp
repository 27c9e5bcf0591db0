/*
 * Joins the drawer's model and view to the house. Clicks go to the model first, and from there on
 * to the view or the house. Initialize has to run before any click, since it supplies the house
 * and the callback that the handlers use unchecked. A tapped item appears near the middle of the
 * view and a dragged one goes to the finger, while surfaces and layouts wait until the camera has
 * glided to a room. Taps on items and layouts share one lock, _canClick.
 */
#include "houses/drawer/InventoryControl.h"

#include "app/catalogue/ItemCategory.h"
#include "app/catalogue/ItemManager.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/popups/PopUpManager.h"
#include "app/tips/PlayerDiscoveryService.h"
#include "app/tips/TipNames.h"
#include "app/widgets/ButtonRender.h"
#include "app/widgets/EditButtonRender.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "houses/drawer/CollapsableItemController.h"
#include "houses/drawer/InventoryView.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {

// Both are in seconds, and go to TakeClick.
constexpr float kItemLockSeconds = 1;
constexpr float kLayoutLockSeconds = 2;
/// Lets the child see which room the question is about.
constexpr float kQuestionDelay = 0.5f;

// Null when there is no catalogue.
Ref<ItemModelData> DefinitionOf(const InventoryEntryData& entry) {
    const Ref<ItemManager> catalogue = ItemManager::Instance();
    return catalogue ? catalogue->GetItemModelData(entry.ID) : nullptr;
}

// The finger takes hold of the new item as if it had pressed it, with the drag offset off.
void PutInHand(const ItemView& item, int finger) {
    item.InputHandler()->DisableDragOffset(true);
    item.InputHandler()->Grab(finger);
}

}  // namespace

ENGINE_REGISTER(InventoryControl);

void InventoryControl::Describe(Schema<InventoryControl>& schema) {
    schema.Extends<Component>()
        .Required("view", &InventoryControl::_view)
        .Required("editButton", &InventoryControl::_editButton)
        .Field("offsetSpawnPosition", &InventoryControl::_offsetSpawnPosition)
        .Operation("OnItemDrag", &InventoryControl::OnItemDrag);
}

void InventoryControl::Initialize(Ref<BuildingControl> house, std::function<void(bool)> onClickEditButton) {
    _buildingController = house;
    // Set before the model is subscribed to, because OnEditActiveChanged calls it without a check
    // and an empty std::function throws.
    _onActiveEditModeChange = std::move(onClickEditButton);
    SuscribeModel(true);
    _model.Initialize();

    _view->Initialize(_model.ItemCategories());
    _view->OnLayoutClicked.Subscribe(*this, &InventoryControl::OnClickLayout);
    _view->OnCategoryClicked.Subscribe(*this, &InventoryControl::OnClickCategory);
    _view->OnSubCategoryClicked.Subscribe(*this, &InventoryControl::OnClickSubCategory);
    _view->ToggleButton()->AssignMethodToButton(*this, [this] { OnClickToggleButton(); });
    _view->EditModeButton()->AssignMethodToButton(*this, [this] { OnClickEditMode(); });
    CollapsableItemController::OnClickEntry.Subscribe(*this, &InventoryControl::OnClickEntry);
    CollapsableItemController::OnBeginDragEntry.Subscribe(*this, &InventoryControl::OnBeginDragEntry);
    // Comes last, as it draws the first category and its first subcategory through the view, which
    // must know the categories by then.
    OnClickCategory(0);
}

void InventoryControl::OnDestroy() {
    SuscribeModel(false);
    _pendingItems.CleanupPending();
}

Ref<ButtonRender> InventoryControl::EditModeButton() const { return _view->EditModeButton(); }

// The mode and the tabs

void InventoryControl::SuscribeModel(bool suscribe) {
    if (suscribe) {
        _model.OnEditActiveChanged.Subscribe(*this, &InventoryControl::OnEditActiveChanged);
        _model.OnIsOpenChanged.Subscribe(*this, &InventoryControl::OnIsOpenChanged);
    } else {
        _model.OnEditActiveChanged.UnsubscribeAll(*this);
        _model.OnIsOpenChanged.UnsubscribeAll(*this);
    }
}

void InventoryControl::OnEditActiveChanged(bool active) {
    _view->OnEditActiveChanged(active);
    _editButton->SetActive(active);
    _onActiveEditModeChange(active);
}

void InventoryControl::OnIsOpenChanged(bool open) { _view->OnIsOpenChanged(open); }

void InventoryControl::OnClickEditMode() {
    _model.SetEditActive(!_model.EditActive());
    PlayerDiscoveryService::Report(discovery::kOpenedInventory);
    // Entering the mode opens the drawer as well. This follows SetEditActive, so the listeners
    // hear of the mode before they hear of the opening.
    if (_model.EditActive()) _model.SetIsOpen(true);
}

void InventoryControl::OnClickToggleButton() {
    // The button can still be hit while the drawer is leaving.
    if (_model.EditActive()) _model.SetIsOpen(!_model.IsOpen());
}

void InventoryControl::OnClickCategory(int categoryIndex) {
    // When the model returns true, the click ends here and the view stays as it is. Otherwise the
    // new category starts at its first subcategory.
    if (_model.OnClickCategory(categoryIndex)) return;
    _view->OnClickCategory(_model.CategoryIndex(), _model.SelectedCategory().SubCategories);
    OnClickSubCategory(0);
}

void InventoryControl::OnClickSubCategory(int index) {
    if (_model.OnClickSubCategory(index)) return;
    _view->OnClickSubCategory(_model.SubCategoryIndex(), _model.SelectedSubCategory());
}

// Items

void InventoryControl::OnClickEntry(const InventoryEntryData& entryData) {
    // Other types, such as NONE, fall through both tests and do nothing.
    if (entryData.ItemType == InventoryEntryData::ModelType::ITEM) OnClickItem(entryData);
    if (entryData.ItemType == InventoryEntryData::ModelType::SURFACE) OnClickSurface(entryData);
}

void InventoryControl::OnClickItem(const InventoryEntryData& entryData) {
    // The lock is taken before the model hears of the tap, so a refused tap leaves no trace.
    if (!TakeClick(kItemLockSeconds)) return;
    _model.OnClickItem(entryData);

    const Ref<ItemModelData> definition = DefinitionOf(entryData);
    if (!definition) {
        Log::Info("[InventoryControl] Trying to get item {} from ItemManager and returned null.", entryData.ID);
    }
    // The room is the one at the middle of the view, while the item itself appears at
    // _offsetSpawnPosition from there.
    const Vec2 centre = Camera::Main()->ScreenToWorld(Screen::Size() / 2.0f);
    // The item may arrive after the drawer has gone, so the callback holds a Ref and checks it.
    const auto onGenerated = [self = Ref(this)](Ref<ItemView> item) {
        if (self) self->OnItemGenerated(item);
    };
    ItemGeneratorManager::GenerateItem(Vec3(centre, 0) + _offsetSpawnPosition, RoomAt(centre), _buildingController,
                                       definition, onGenerated, true);
    PlayerDiscoveryService::Report(discovery::kCreatedItem);
}

// Takes no lock, unlike a tap. The drawer closes at once, which clears the view of the house for
// the drag.
void InventoryControl::OnBeginDragEntry(const PointerEvent& eventData, const InventoryEntryData& entryData) {
    _model.OnClickItem(entryData);
    _model.SetIsOpen(false);

    const Vec2 point = Camera::Main()->ScreenToWorld(eventData.position);
    // The callback keeps only the finger's id, copied out of the event, and needs nothing of this
    // object when the item arrives.
    ItemGeneratorManager::GenerateItem(Vec3(point, 0), RoomAt(point), _buildingController, DefinitionOf(entryData),
                                       [finger = eventData.touchId](Ref<ItemView> item) { PutInHand(*item, finger); });
    PlayerDiscoveryService::Report(discovery::kCreatedItem);
}

bool InventoryControl::TakeClick(float lockSeconds) {
    // The exchange tests and locks in one step. With a lock of 1 s, taps at 0 s and 1.1 s pass and
    // one at 0.4 s is refused.
    if (!std::exchange(_canClick, false)) return false;
    StartRoutine(WaitToClickAgain(lockSeconds));
    return true;
}

Routine InventoryControl::WaitToClickAgain(float time) {
    co_await Seconds(time);
    ResetClick();
}

// Expects a room at that position, since the result is used without a check.
int InventoryControl::RoomAt(Vec2 position) const { return _buildingController->GetRoomAtPosition(position)->RoomID(); }

// Surfaces and layouts. Each is looked up at the tap, since another tab may be selected by the end of the glide.

void InventoryControl::OnClickSurface(const InventoryEntryData& entryData) {
    _model.OnClickSurface(entryData);
    const auto& surfaces = _model.SelectedSubCategory().SurfaceMateruals;
    const auto found = std::ranges::find(surfaces, entryData.ID, [](const auto& each) { return each->ID(); });
    // The surface is captured by value, so the choice holds whatever tab is selected during the
    // glide. An ID that the subcategory does not list starts no glide.
    if (found != surfaces.end()) GlideToRoom([this, surface = *found] { OnConfirmSurface(surface); });
    PlayerDiscoveryService::Report(discovery::kCreatedItem);
}

void InventoryControl::OnClickLayout(int index) {
    const auto& layouts = _model.SelectedSubCategory().ItemLayouts;
    // The index is tested first, so a bad one does not use up the lock: with three layouts, 3 is
    // refused and the next tap still counts.
    if (index < 0 || index >= std::ssize(layouts) || !TakeClick(kLayoutLockSeconds)) return;
    _model.OnClickLayout(index);
    GlideToRoom([this, layout = layouts[index]] { AskAboutLayout(layout); });
}

void InventoryControl::GlideToRoom(std::function<void()> onArrival) {
    // The callbacks passed in here capture a bare this, so they may run only while this object
    // exists. The check on the Ref covers them all in one place.
    const auto ifStillHere = [self = Ref(this), onArrival = std::move(onArrival)] {
        if (self) onArrival();
    };
    _buildingController->CenterCameraToRoom(std::nullopt, ifStillHere, {BuildingControl::kGardenRoom});
}

void InventoryControl::OnConfirmSurface(Ref<RoomSurfaceModelData> surface) {
    _buildingController->ApplyRoomMaterials(surface, true);
}

void InventoryControl::AskAboutLayout(Ref<ItemsLayoutModelData> layout) {
    using enum wick::PopupButtonType;
    // Serves both CANCEL and closing the popup, so that refusing the question in either way frees
    // the drawer for the next tap.
    const auto unlock = [this] { ResetClick(); };
    const auto confirm = [this, layout] { StartRoutine(OnConfirmLayout(layout)); };
    PopUpManager::Instance()
        ->ShowPopup(*this, "Change room?",
                    "If confirm, the room current room distribution will be replaced. Are you sure?",
                    {{"CANCEL", CANCEL, unlock}, {"OK", CONFIRM, confirm}})
        ->SetShowDelay(kQuestionDelay)
        .SetOnCloseAction(*this, unlock);
}

// The layout is taken by value, so the routine keeps its own Ref while it is suspended; a
// reference to the lambda's copy could outlive the popup's buttons.
Routine InventoryControl::OnConfirmLayout(Ref<ItemsLayoutModelData> layout) {
    co_await _buildingController->ApplyPremadeLayout(layout);
    ResetClick();
}

}  // namespace mimsy
