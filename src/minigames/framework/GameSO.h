#pragma once

#include <vector>

#include "app/cast/Characters.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetLink.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace mimsy {

class MissionBase;

/// One game's entry in the arcade.
class GameSO : public engine::Asset {
public:
    static void Describe(engine::Schema<GameSO>& schema);

    const std::vector<engine::Ref<MissionBase>>& Missions() const { return _missions; }
    /// Whose loading screen, colour and result screen the game has.
    Characters MainCharacter() const { return _mainCharacter; }
    /// The game's template, which is not read until it is asked for.
    engine::Ref<engine::Object> GameToLoad() const;
    const std::string& GameName() const { return _gameName; }
    /// Its tile.
    engine::Ref<engine::Sprite> Artwork() const { return _artwork; }
    engine::Ref<engine::Sprite> RouletteArtwork() const { return _rouletteArtwork; }

    int GetCompletedMissionsCount() const;
    int MissionProgress() const { return GetCompletedMissionsCount(); }

private:
    std::vector<engine::Ref<MissionBase>> _missions;
    Characters _mainCharacter = Characters::CUSTARDO;
    engine::AssetLink<engine::Object> _gameToLoad;
    std::string _gameName;
    engine::Ref<engine::Sprite> _artwork;
    engine::Ref<engine::Sprite> _rouletteArtwork;
};

}  // namespace mimsy
