#pragma once

#include <vector>

#include "app/catalogue/GameMode.h"
#include "app/save/BuildingID.h"
#include "engine/core/Ref.h"

namespace mimsy {

class IHouseCharacter;

/// The state of one visit to a house.
struct BuildingModel {
    bool IsDesignMode() const { return CurrentGameMode == GameMode::Design; }
    void SwitchGameMode() { CurrentGameMode = CurrentGameMode == GameMode::Play ? GameMode::Design : GameMode::Play; }

    mimsy::BuildingID BuildingID = BuildingID::NONE;
    GameMode CurrentGameMode = GameMode::Play;
    /// May hold some that were destroyed.
    std::vector<engine::Ref<IHouseCharacter>> Characters;
};

}  // namespace mimsy
