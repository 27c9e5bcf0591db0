/*
 * Runs the town map from its start to the request for the next scene. At the start it hands the
 * buildings a click callback and tells the view whether it is day. Late updates then let clicks
 * through only while the camera is neither dragged nor pinched. An accepted click ends those
 * updates, turns the buildings off and starts a routine that zooms in, waits and loads.
 */
#include "app/town/MainMenuControl.h"

#include <stdexcept>

#include "app/cameras/CameraPanZoomController.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "app/town/MainMenuView.h"
#include "app/town/TownBuildingControl.h"
#include "engine/platform/Device.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kLoadDelay = 0.3f;
constexpr int kSecondsPerHour = 3600;

int LocalHour() {
    const DateTime now = Use<Device>().LocalNow();
    // The cast drops fractions and the division drops the rest of the hour: 19:59:59 is 71999
    // seconds, which gives 19.
    return static_cast<int>(now.SecondsSince(now.Date())) / kSecondsPerHour;
}

}  // namespace

ENGINE_REGISTER(MainMenuControl);

void MainMenuControl::Describe(Schema<MainMenuControl>& schema) {
    schema.Field("view", &MainMenuControl::_view, kOrOwn)
        .Field("cameraControl", &MainMenuControl::_cameraControl)
        .Field("buildingControlers", &MainMenuControl::_buildingControlers)
        .Field("dayStartHour", &MainMenuControl::_dayStartHour)
        .Field("nightStartHour", &MainMenuControl::_nightStartHour);
}

void MainMenuControl::OnStart() {
    InitialzieBuildings([this](BuildingID id) { OnClickBuilding(id); });
    _view->Initialze(IsDay());
}

void MainMenuControl::InitialzieBuildings(const std::function<void(BuildingID)>& onClick) {
    for (const auto& [id, building] : _buildingControlers) {
        if (building) building->Initialzie(id, *this, onClick);
    }
}

bool MainMenuControl::IsDay() const {
    const int hour = LocalHour();
    const bool hasDawned = hour >= _dayStartHour;
    const bool isBeforeDusk = hour < _nightStartHour;
    // With a day from 7 to 19, hour 20 has dawned but is not before dusk, so it is night. With a
    // day from 20 to 4, which runs past midnight, one test is enough: hour 23 passes the first and
    // hour 2 the second. Equal hours make it day all round the clock.
    return _dayStartHour < _nightStartHour ? hasDawned && isBeforeDusk : hasDawned || isBeforeDusk;
}

void MainMenuControl::OnLateUpdate() {
    // The map moves with the finger, so a pan or a pinch that began on a building ends on it too, and is no tap.
    if (!_cameraControl || _isEntering) return;
    EnableBuildings(!_cameraControl->IsDragging() && !_cameraControl->HasPinched());
}

void MainMenuControl::EnableBuildings(bool enabled) {
    for (const auto& [id, building] : _buildingControlers) {
        if (building) building->EnableClick(enabled);
    }
}

void MainMenuControl::OnClickBuilding(BuildingID id) {
    // This has to come first, since the scene name lookup throws for the supermarket and the
    // buildings would by then be turned off.
    if (id == BuildingID::SUPERMARKET) return;
    // Without this flag the next late update could turn the buildings on again during the wait,
    // and a second tap would start another load.
    _isEntering = true;
    EnableBuildings(false);
    StartRoutine(Enter(id));
}

Routine MainMenuControl::Enter(BuildingID id) {
    _view->HouseZoomIn(_buildingControlers.At(id)->CenterPosition());
    // The zoom is not awaited. The view holds it back for 0.2 s, so the load is requested about
    // 0.1 s into the movement.
    co_await Seconds(kLoadDelay);
    LoadSeneBuilding(id);
}

void MainMenuControl::LoadSeneBuilding(BuildingID id) {
    SceneControl::Instance()->LoadScreen(GetSceneNameFromBuildingID(id), true, false,
                                         GetCharacterEnumFromBuildingID(id));
}

std::string MainMenuControl::GetSceneNameFromBuildingID(BuildingID id) {
    switch (id) {
        case BuildingID::HOME: return "03.0 User House";
        case BuildingID::CUSTARDO: return "03.1 Custardo House";
        case BuildingID::MIMSY: return "03.2 Mimsy House";
        case BuildingID::VEXIE: return "03.3 Vexie House";
        case BuildingID::DEFAULT_1: return "03.5 Emtpy House 1";
        case BuildingID::DEFAULT_2: return "03.6 Emtpy House 2";
        case BuildingID::DEFAULT_3: return "03.7 Emtpy House 3";
        case BuildingID::ARCADE: return scenes::kHub;
        case BuildingID::SUPERMARKET: throw std::logic_error("The supermarket is not implemented");
        default: return scenes::kTitle;
    }
}

Characters MainMenuControl::GetCharacterEnumFromBuildingID(BuildingID id) {
    switch (id) {
        case BuildingID::CUSTARDO: return Characters::CUSTARDO;
        case BuildingID::MIMSY: return Characters::MIMSY;
        case BuildingID::VEXIE: return Characters::VEXIE;
        default: return Characters::NONE;
    }
}

}  // namespace mimsy
