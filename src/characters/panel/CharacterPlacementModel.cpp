/*
 * Works out which characters the panel can offer and in what order. Each opening compares the
 * templates with the house's records, keeps those without one, and sorts them by a fixed priority.
 * Opening and closing also tell the tip manager, if there is one, that the panel's state has
 * changed.
 */
#include "characters/panel/CharacterPlacementModel.h"

#include "app/save/HousePersistencyData.h"
#include "app/tips/TipManager.h"
#include "app/tips/TipNames.h"
#include "characters/views/CharacterView.h"
#include "houses/house/BuildingControl.h"

namespace mimsy {

using namespace engine;

// Sorting looks up each listed character here, so every character with a template needs an entry.
// The steps of ten leave room to insert others.
const OrderedMap<Characters, int> CharacterPlacementModel::OrderPriority{
    {Characters::MIMSY, 0},    {Characters::VEXIE, 10},    {Characters::ROSELLA, 20},
    {Characters::FLUFFIN, 30}, {Characters::CUSTARDO, 40}, {Characters::PUPCAKE, 50},
    {Characters::HOPSY, 60},   {Characters::GRUMPEN, 70},  {Characters::WADDLER, 80},
};

CharacterPlacementModel::CharacterPlacementModel(Templates characterViewPrefabs, Ref<BuildingControl> house)
    : _characterViewPrefabs(std::move(characterViewPrefabs)), _buildingController(house) {}

void CharacterPlacementModel::OpenMenu() {
    // Clearing first keeps characters from an earlier opening from being listed twice.
    _availableCharacters.clear();
    for (const auto& [character, prefab] : _characterViewPrefabs) {
        if (!_buildingController->Record().CharacterExists(character)) _availableCharacters.push_back(character);
    }
    SortAvailableCharacters();
    _isOpen = true;
    NotifyTipToManager(true);
}

void CharacterPlacementModel::CloseMenu() {
    _isOpen = false;
    NotifyTipToManager(false);
}

Ref<CharacterView> CharacterPlacementModel::GetCharacterPrefab(Characters character) const {
    const auto* prefab = _characterViewPrefabs.Find(character);
    return prefab ? *prefab : nullptr;
}

void CharacterPlacementModel::SortAvailableCharacters() {
    // HOPSY, MIMSY and ROSELLA have the priorities 60, 0 and 20, so they come out as MIMSY,
    // ROSELLA, HOPSY. Equal priorities would keep the order of the templates.
    std::ranges::stable_sort(_availableCharacters, {}, [](Characters each) { return OrderPriority.At(each); });
}

void CharacterPlacementModel::NotifyTipToManager(bool isOpen) {
    if (const auto tips = TipManager::Instance()) tips->UpdateContext(tip_context::kCharacterInventoryOpen, isOpen);
}

}  // namespace mimsy
