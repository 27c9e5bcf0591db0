#pragma once

#include "app/cast/Characters.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace mimsy {

class BuildingControl;

/// What a house needs of the view of a character that lives in it.
class IHouseCharacter {
public:
    virtual ~IHouseCharacter() = default;

    virtual Characters CharacterType() const = 0;
    /// Binds it to the house, and registers it with `BuildingControl::StoreCharacterView`.
    virtual void Setup(engine::Ref<BuildingControl> house) = 0;
    /// Destroys its object.
    virtual void Delete(bool deleteSaveData) = 0;
    /// Takes its place, clothes and so on from the house's record.
    virtual void LoadRecord() = 0;
    /// Writes them there, and saves.
    virtual void SaveRecord() = 0;
};

}  // namespace mimsy
