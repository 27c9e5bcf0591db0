#pragma once

#include <vector>

#include "app/cast/Characters.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace mimsy {

class BuildingControl;
class CharacterView;

/// Who can be brought into a house: those with a template who have no record there, in the order of the panel.
class CharacterPlacementModel {
public:
    using Templates = engine::OrderedMap<Characters, engine::Ref<CharacterView>>;

    /// Lower comes first.
    static const engine::OrderedMap<Characters, int> OrderPriority;

    CharacterPlacementModel() = default;
    CharacterPlacementModel(Templates characterViewPrefabs, engine::Ref<BuildingControl> house);

    /// Lists them anew.
    void OpenMenu();
    void CloseMenu();
    bool IsOpen() const { return _isOpen; }

    /// As of the last opening.
    const std::vector<Characters>& AvailableCharacters() const { return _availableCharacters; }
    /// Empty when there is none.
    engine::Ref<CharacterView> GetCharacterPrefab(Characters character) const;

private:
    void SortAvailableCharacters();
    static void NotifyTipToManager(bool isOpen);

    Templates _characterViewPrefabs;
    engine::Ref<BuildingControl> _buildingController;
    std::vector<Characters> _availableCharacters;
    bool _isOpen = false;
};

}  // namespace mimsy
