// A house's start, its mode and its interstitial.

#include "houses/house/BuildingControl.h"

#include <algorithm>

#include "app/ads/AdsManagerMimsy.h"
#include "app/catalogue/ItemManager.h"
#include "app/catalogue/MergeMatrix.h"
#include "app/save/UserInfo.h"
#include "app/scenes/BackButton.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "houses/house/BuildingView.h"
#include "houses/house/CameraScrollController.h"
#include "houses/rooms/RoomController.h"

namespace mimsy {

ENGINE_REGISTER(BuildingControl);

void BuildingControl::Describe(engine::Schema<BuildingControl>& schema) {
    using House = BuildingControl;
    schema.Field("BuildingID", &House::_buildingID).Field("showDebugFlow", &House::_showDebugFlow);
    schema.Field("initialAdDelay", &House::_initialAdDelay).Required("_cameraScroller", &House::_cameraScroller);
    schema.Required("_charactersParent", &House::_charactersParent);
    schema.Field("_globalLighting", &House::_globalLighting).Field("_gardenLighting", &House::_gardenLighting);
    schema.Field("roomControllers", &House::_roomControllers).Field("_mergeMatrixList", &House::_mergeMatrixList);
    schema.Field("cameraCenterDuration", &House::_cameraCenterDuration);
    schema.Field("_view", &House::_view, engine::kOrOwn).Field("_mainCamera", &House::_mainCamera);
    schema.Operation("SwitchGameMode", &House::SwitchGameMode).Operation("OnClickBack", &House::OnClickBack);
    schema.Operation("OnCharacterPlacementPress", &House::OnCharacterPlacementPress);
    schema.Operation("EnableCameraScroll", &House::EnableCameraScroll);
    schema.Operation("EnableEdgeScroll", &House::EnableEdgeScroll);
}

// The list index stands in for the RoomID elsewhere, so an empty entry, a gap or a duplicate is
// refused here. With the IDs 0, 2, 1 the room at index 0 passes and the one at index 1 throws.
void BuildingControl::OnValidate() {
    for (int index = 0; index < std::ssize(_roomControllers); ++index) {
        if (_roomControllers[index] && _roomControllers[index]->RoomID() == index) continue;
        throw engine::ContentError("roomControllers must list the rooms in the order of their RoomID, from 0.");
    }
}

void BuildingControl::OnCreate() {
    _model.BuildingID = _buildingID;
    if (!_mainCamera) _mainCamera = _cameraScroller->GetComponent<engine::Camera>();
}

void BuildingControl::OnStart() { StartRoutine(StartHouse()); }

engine::Routine BuildingControl::StartHouse() {
    co_await engine::Until([] { return ItemManager::Instance() && ItemManager::Instance()->IsInitialized(); });

    _view->BackButton()->ButtonRender()->AssignMethodToButton(*this, [this] { OnClickBack(); });
    _view->Initialize(*this);
    InitializeRooms();
    // Only begins the restore, which itself waits until the rooms are ready; the rooms are
    // therefore initialized first.
    LoadCharacterFromPersistency();
    _adPacing = AdsManagerMimsy::InstanceAsMimsy();
    // The delay counts from here, not from the scene's start, so a slow catalogue does not use it
    // up: with a delay of 30 and 5 seconds of waiting, the first interstitial can come after 35.
    _delayedAdsActivation = engine::After(*this, engine::Seconds(_initialAdDelay), [this] { _isAdActive = true; });
    _hasStarted = true;
}

void BuildingControl::InitializeRooms() {
    for (const auto& room : _roomControllers) {
        const int id = room->RoomID();
        if (_showDebugFlow) engine::Log::Info("➡️ [InitializeRooms] Iniciando Room ID: {}", id);
        room->Initialize(this, Record().GetItemsByRoom(id), Record().GetSurfaceDataByRoom(id));
    }
}

HousePersistencyData& BuildingControl::Record() const {
    return UserInfo::Instance().BuildingPersistency().TryGetHouseData(_buildingID);
}

bool BuildingControl::IsReady() const {
    // Until the start has finished, the rooms and the restore are not asked at all. all_of also
    // holds for an empty list, so a house without rooms waits for its characters alone.
    return _hasStarted && _characterRestore.IsDone() &&
           std::ranges::all_of(_roomControllers, [](const auto& room) { return room->IsReady(); });
}

void BuildingControl::OnUpdate() {
    // Updates can run before StartHouse gets as far as _adPacing, hence the null test. Playing
    // does not clear _isAdActive, so from then on HouseAdReady spaces the interstitials.
    if (_adPacing && _adPacing->HouseAdReady() && _isAdActive) _adPacing->PlayInterstitial(MimsyAdType::HOUSE, *this);
}

void BuildingControl::OnClickBack() {
    _view->BackButton()->OnBackPressed();
    // Leaving 10 seconds into a delay of 30 stops the timer, so _isAdActive stays false and no
    // interstitial starts on the way out.
    _delayedAdsActivation.Stop();
}

void BuildingControl::SwitchGameMode() {
    _model.SwitchGameMode();
    // Raised after the model has changed, so a listener that asks for the mode gets the same
    // answer as the argument.
    OnGameModeSwitch.Raise(_model.CurrentGameMode);
}

// The argument is not read: the switch goes from the model's current mode, so call this once for a
// change. The lines below ask for the mode that resulted.
void BuildingControl::OnDesignModePress(bool /*isEditMode*/) {
    SwitchGameMode();
    if (IsDesignMode()) EnableEdgeScroll(true);
    _view->ShowCharacterButton(!IsDesignMode());
}

void BuildingControl::OnCharacterPlacementPress() { _view->OnCharacterPlacementPress(); }

void BuildingControl::EnableCameraScroll(bool enable) { _cameraScroller->EnableDragging(enable); }

void BuildingControl::EnableEdgeScroll(bool enable) { _cameraScroller->EnableEdgeScroll(enable); }

}  // namespace mimsy
