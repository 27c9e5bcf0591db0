#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "houses/house/BuildingModel.h"
#include "houses/persistence/ItemIndex.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace mimsy {

class AdsManagerMimsy;
class ActionEvent;
class BuildingView;
class CameraScrollController;
class HousePersistencyData;
class IActionListener;
class ItemModelData;
class ItemsLayoutModelData;
class ItemView;
class MergeMatrix;
class RoomController;
class RoomSurfaceModelData;

/// A house: the one component through which its items, characters and drawer reach its rooms, mode and camera. It
/// starts once the catalogue has loaded.
class BuildingControl : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    /// The last room. It takes no wallpaper, floor or layout.
    static constexpr int kGardenRoom = 4;

    static void Describe(engine::Schema<BuildingControl>& schema);

    mimsy::BuildingID BuildingID() const { return _buildingID; }
    /// What the user's save holds of this house. Ask each time: do not keep it.
    HousePersistencyData& Record() const;
    /// Whether every room and character is in place.
    bool IsReady() const;

    Ref<engine::Light> GlobalLighting() const { return _globalLighting; }
    Ref<engine::Light> GardenLighting() const { return _gardenLighting; }

    // Mode

    bool IsDesignMode() const { return _model.IsDesignMode(); }
    void SwitchGameMode();
    /// For the drawer, at each change of its edit mode.
    void OnDesignModePress(bool isEditMode);
    void OnCharacterPlacementPress();
    void OnClickBack();

    engine::Event<GameMode> OnGameModeSwitch;

    // Rooms. A room's place in the list is its `RoomID`.

    const std::vector<Ref<RoomController>>& RoomControllers() const { return _roomControllers; }
    /// Throws when out of range.
    Ref<RoomController> GetRoomByIndex(int index) const;
    /// Empty for a point outside every room.
    Ref<RoomController> GetRoomByPosition(engine::Vec2 position) const;
    /// The nearest, for a point outside every room.
    Ref<RoomController> GetRoomAtPosition(engine::Vec2 position) const;
    /// Empty when only excluded rooms are in view.
    Ref<RoomController> GetMostVisibleRoom(const std::vector<int>& excludedRooms = {}) const;

    // Camera

    Ref<engine::Camera> MainCamera() const { return _mainCamera; }
    /// Glides onto a room, by default the most visible. For the garden or no room it does nothing, and calls nothing.
    /// `onComplete` belongs to the house, so it must check whatever else it uses.
    void CenterCameraToRoom(std::optional<int> roomIndex, std::function<void()> onComplete = {},
                            const std::vector<int>& excludedRooms = {});
    void EnableCameraScroll(bool enable);
    void EnableEdgeScroll(bool enable);

    // Items. The searches find active items that have a record, in constant time.

    Ref<ItemView> FindItemByGUID(const std::string& guid) const;
    Ref<ItemView> FindItemInRoomByGUID(int roomID, const std::string& guid) const;
    /// For the items' persistence handlers.
    ItemIndex& Index() { return _index; }

    bool IsMergeable(const Ref<ItemModelData>& kind) const;
    /// Empty when the two make nothing.
    Ref<ItemModelData> GetMergeResult(const Ref<ItemModelData>& dataA, const Ref<ItemModelData>& dataB) const;

    // The action bus

    /// Those of all rooms, inactive ones too, that listen to an event of that name.
    std::vector<Ref<IActionListener>> GetItemListenersByEvent(const Ref<ActionEvent>& actionEvent) const;
    std::vector<Ref<IActionListener>> GetSceneCharactersListeners();

    // Characters

    Ref<engine::Object> CharacterTransform() const { return _charactersParent; }
    void StoreCharacterView(Ref<IHouseCharacter> character);
    void RemoveCharacterView(const Ref<IHouseCharacter>& character);
    void LoadCharacterFromPersistency();

    // Decorating. These have begun on return, and a routine can await them. Those without a room take the most visible
    // one but the garden.

    engine::RoutineHandle ApplyRoomMaterials(Ref<RoomSurfaceModelData> data, bool save);
    engine::RoutineHandle ApplyRoomMaterials(int roomID, Ref<RoomSurfaceModelData> data, bool save);
    /// Replaces all that the room holds, in one write.
    engine::RoutineHandle ApplyPremadeLayout(Ref<ItemsLayoutModelData> data);

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;

    engine::Routine StartHouse();
    void InitializeRooms();
    engine::Routine RestoreCharacters();

    mimsy::BuildingID _buildingID = BuildingID::NONE;
    bool _showDebugFlow = false;
    float _initialAdDelay = 30;
    Ref<CameraScrollController> _cameraScroller;
    Ref<engine::Object> _charactersParent;
    Ref<engine::Light> _globalLighting;
    Ref<engine::Light> _gardenLighting;
    std::vector<Ref<RoomController>> _roomControllers;
    std::vector<Ref<MergeMatrix>> _mergeMatrixList;
    float _cameraCenterDuration = 0.2f;
    Ref<BuildingView> _view;
    Ref<engine::Camera> _mainCamera;

    BuildingModel _model;
    ItemIndex _index;
    bool _hasStarted = false;
    Ref<AdsManagerMimsy> _adPacing;
    bool _isAdActive = false;
    engine::RoutineHandle _delayedAdsActivation;
    engine::RoutineHandle _characterRestore;
};

}  // namespace mimsy
