#pragma once

#include "app/cast/Characters.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetLink.h"

namespace engine {
class Object;
}

namespace mimsy {

/// The template from which a house brings back one saved character. Each carries the label "CharacterModelData".
class CharacterModelDataSO : public engine::Asset {
public:
    static void Describe(engine::Schema<CharacterModelDataSO>& schema);

    Characters Type = Characters::NONE;
    /// Its root carries an `IHouseCharacter`.
    engine::AssetLink<engine::Object> Prefab;
};

}  // namespace mimsy
