/*
 * Joins the character panel to the house and to the drags of its characters. Opening asks the
 * model who is absent and has the view build a row of icons. Pulling an icon creates the character
 * in the house and passes the finger on to it. The drag callbacks then track who is being carried,
 * and a release over the open panel takes the character out of the house and puts its icon back in
 * the row.
 */
#include "characters/panel/CharacterPlacementControl.h"

#include "app/save/HousePersistencyData.h"
#include "app/tips/PlayerDiscoveryService.h"
#include "app/tips/TipNames.h"
#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Element.h"
#include "engine/ui/Layout.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {
/// The release that puts a character down must be seen while the character still counts as dragged.
constexpr int kBeforeTheViews = -1;
}  // namespace

ENGINE_REGISTER(CharacterPlacementControl);

void CharacterPlacementControl::Describe(Schema<CharacterPlacementControl>& schema) {
    using Self = CharacterPlacementControl;
    schema.Extends<Component>()
        .ExecutionOrder(kBeforeTheViews)
        .Field("_view", &Self::_view, kOrOwn)
        .Field("_buildingController", &Self::_buildingController)
        .Field("_mainCamera", &Self::_mainCamera)
        .Field("_characterViewPrefabs", &Self::_characterViewPrefabs)
        .Shown("OverInventory", &Self::_overInventory);
}

void CharacterPlacementControl::OnValidate() {
    // Throwing here rejects the content before the panel is used.
    if (_characterViewPrefabs.Contains(Characters::NONE)) throw ContentError("NONE has no place in the panel.");
}

// The model receives its own copy of the templates and the house reference, so the house must be
// found before the model is built.
void CharacterPlacementControl::OnCreate() {
    if (!_buildingController) _buildingController = Scenes::FindFirst<BuildingControl>();
    if (!_mainCamera) _mainCamera = Camera::Main();
    _model = CharacterPlacementModel(_characterViewPrefabs, _buildingController);
}

void CharacterPlacementControl::OnStart() { _view->Initialize(_mainCamera); }

// The model comes first because the view builds its row from the list the model has just
// refreshed.
void CharacterPlacementControl::OpenMenu() {
    PlayerDiscoveryService::Report(discovery::kOpenedCharacterUI);
    _model.OpenMenu();
    _view->OpenMenu(_model.AvailableCharacters(), DragStartHandler());
    Layout::RunPending();
}

void CharacterPlacementControl::CloseMenu() {
    _model.CloseMenu();
    _view->CloseMenu();
}

// A release that ends a drag does not close the panel, because the character is still in _dragged
// at this point. Closing is requested through the house instead of calling CloseMenu directly.
void CharacterPlacementControl::OnUpdate() {
    if (Input::PointerReleased() && _model.IsOpen() && !IsDragging() && ClickedOutsideMenu()) {
        _buildingController->OnCharacterPlacementPress();
    }
}

// Entries whose character no longer exists count as false, so a character destroyed in mid-drag
// does not block closing.
bool CharacterPlacementControl::IsDragging() const {
    return std::ranges::any_of(_dragged, [](const auto& character) { return static_cast<bool>(character); });
}

// A raycast that hits nothing also counts as outside, since none_of is true for an empty list.
bool CharacterPlacementControl::ClickedOutsideMenu() const {
    return std::ranges::none_of(EventSystem::Raycast(Input::PointerPosition()),
                                [this](const Ref<Object>& hit) { return hit->IsWithin(_view->GetObject()); });
}

CharacterPlacementView::DragStart CharacterPlacementControl::DragStartHandler() {
    return
        [self = Ref(this)](InventoryCharacterView& icon, int finger) { self->HandleCharacterDragStart(icon, finger); };
}

// Creates the character under its icon and lets the same finger carry on with it. The position
// must be read before the icon leaves the row, and Setup gives the character its house before the
// drag begins.
void CharacterPlacementControl::HandleCharacterDragStart(InventoryCharacterView& icon, int finger) {
    const auto prefab = _model.GetCharacterPrefab(icon.CharacterType());
    if (!prefab) return Log::Error("Character view for {} not found.", NameOf(icon.CharacterType()));

    const Vec2 place = _mainCamera->ScreenToWorld(icon.GetElement().ScreenBox().Center());
    const auto character = Instantiate(prefab, {_buildingController->CharacterTransform(), Vec3(place, 0)});
    character->Setup(_buildingController);
    character->InputHandler()->Grab(finger);
    _view->RemoveCharacterView(icon);
    PlayerDiscoveryService::Report(discovery::kPutCharacter);
}

void CharacterPlacementControl::OnBeginDrag(CharacterView& character) {
    _dragged.push_back(&character);
    // Icons take no raycasts while a character is being carried.
    _view->EnableRaycast(false);
    _buildingController->EnableCameraScroll(false);
}

void CharacterPlacementControl::OnDrag(Vec2 screenPosition) {
    _overInventory = _view->InventoryPanel().ContainsScreenPoint(screenPosition);
    _view->OnViewOverInventory(screenPosition);
}

void CharacterPlacementControl::OnEndDrag(CharacterView& character, Vec2 screenPosition) {
    // Entries of characters that have vanished are cleared out along with this one.
    std::erase_if(_dragged, [&](const auto& each) { return !each || each == &character; });
    // With two characters carried, letting go of the first leaves one in the list, so the icons
    // stay off until the second is released.
    _view->EnableRaycast(!IsDragging());
    // This asks about the drags of all views, not just the characters in _dragged.
    if (!ViewInputHandler::IsAnyDragging()) _buildingController->EnableCameraScroll(true);

    // A mouse can leave the window, and find the closed panel below its edge.
    _overInventory = _model.IsOpen() && _view->InventoryPanel().ContainsScreenPoint(screenPosition);
    if (_overInventory) {
        // Storing reads the character's type and takes it off the house's books, so it must come
        // before the destruction.
        StoreCharacter(character);
        character.DeleteAttachedItems();
        character.GetObject().Destroy();
    } else {
        _view->OnViewExitInventory();
    }
}

// Removing the record is what makes the character available again the next time the menu opens.
// The view needs an active gap for the new icon, which the preceding OnDrag calls have set.
void CharacterPlacementControl::StoreCharacter(CharacterView& character) {
    _buildingController->Record().RemoveCharacter(character.CharacterType());
    _buildingController->RemoveCharacterView(&character);
    _view->StoreCharacter(character.CharacterType(), DragStartHandler());
}

}  // namespace mimsy
