#pragma once

#include <string>
#include <vector>

#include "app/cast/Characters.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetLink.h"
#include "engine/core/Math.h"

namespace engine {
class Rig;
class Sprite;
}  // namespace engine

namespace mimsy {

class CharacterMenuSO;
class GameSO;

/// How one of the cast is presented in the arcade. Its games and its menu belong to higher layers, so it only links
/// to them.
class CharacterSO : public engine::Asset {
public:
    static void Describe(engine::Schema<CharacterSO>& schema);

    Characters tag = Characters::CUSTARDO;
    std::string characterName;
    std::string description;
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Sprite> silouetteSprite;  ///< White, and tiles without a seam.
    engine::Color colorRepresentation;
    engine::Color backdropColor;  ///< A pastel that sets the character off, so that it never stands on its own colour.
    engine::Ref<engine::Rig> skeletonAsset;
    std::vector<engine::AssetLink<GameSO>> games;
    engine::AssetLink<CharacterMenuSO> expressionsSO;
};

}  // namespace mimsy
