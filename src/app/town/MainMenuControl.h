#pragma once

#include "app/cast/Characters.h"
#include "app/save/BuildingID.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace mimsy {

class CameraPanZoomController;
class MainMenuView;
class TownBuildingControl;

/// The town map. The first tap on a building leads into it.
class MainMenuControl : public engine::Component {
public:
    static void Describe(engine::Schema<MainMenuControl>& schema);

    void InitialzieBuildings(const std::function<void(BuildingID)>& onClick);
    /// A building that has no scene is ignored.
    void OnClickBuilding(BuildingID id);
    void LoadSeneBuilding(BuildingID id);
    /// By the device's local hour.
    bool IsDay() const;

    /// Throws `std::logic_error` for the supermarket, which has no scene.
    static std::string GetSceneNameFromBuildingID(BuildingID id);
    /// Whose loading screen leads into it.
    static Characters GetCharacterEnumFromBuildingID(BuildingID id);

protected:
    void OnStart() override;

private:
    void OnLateUpdate() override;
    void EnableBuildings(bool enabled);
    engine::Routine Enter(BuildingID id);

    engine::Ref<MainMenuView> _view;
    engine::Ref<CameraPanZoomController> _cameraControl;
    engine::OrderedMap<BuildingID, engine::Ref<TownBuildingControl>> _buildingControlers;
    int _dayStartHour = 7;
    int _nightStartHour = 19;

    bool _isEntering = false;
};

}  // namespace mimsy
