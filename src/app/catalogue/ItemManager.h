#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

class ItemModelData;
class RoomSurfaceModelData;

/// The catalogue: every item, collectible figure and surface there is. It makes itself when the application starts,
/// lasts for the run, and is empty until `IsInitialized`, a few frames later.
class ItemManager : public engine::Component {
public:
    template <class T>
    using List = std::vector<engine::Ref<T>>;

    static void Describe(engine::Schema<ItemManager>& schema);

    static engine::Ref<ItemManager> Instance();
    /// Makes the catalogue unless there is one.
    static void AutoCreate();

    /// Loads everything again, and raises `OnInitialized` again.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    const List<ItemModelData>& ItemModels() const { return _itemModels; }
    const List<ItemModelData>& KeepsyModels() const { return _keepsyModels; }
    const List<RoomSurfaceModelData>& RoomSurfaces() const { return _roomSurfaces; }

    /// Empty, with a warning, for an unknown id. Collectible figures are not searched.
    engine::Ref<ItemModelData> GetItemModelData(const std::string& id) const;
    /// Empty for an unknown id.
    engine::Ref<RoomSurfaceModelData> GetSurfaceModelData(const std::string& id) const;

    engine::Event<> OnInitialized;

protected:
    void OnCreate() override;

private:
    engine::Routine Load();
    template <class T>
    engine::Routine LoadLabel(std::string label, List<T>* models, bool warnsOfFailure);
    void LogFlow(std::string_view text) const;

    bool _showDebugFlow = false;
    bool _isInitialized = false;
    List<ItemModelData> _itemModels;
    List<ItemModelData> _keepsyModels;
    List<RoomSurfaceModelData> _roomSurfaces;
    std::unordered_map<std::string, engine::Ref<ItemModelData>> _itemsById;
    engine::RoutineSlot _loading;
};

}  // namespace mimsy
