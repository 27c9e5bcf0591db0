/*
 * Describes a game's catalogue entry to the content system, resolves the link to its template on
 * request and counts its completed missions.
 */
#include "minigames/framework/GameSO.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "minigames/framework/Mission.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameSO);

void GameSO::Describe(Schema<GameSO>& schema) {
    schema.Extends<Asset>()
        .Field("missions", &GameSO::_missions)
        .Field("mainCharacter", &GameSO::_mainCharacter)
        .Required("gameToLoad", &GameSO::_gameToLoad)
        .Required("gameName", &GameSO::_gameName)
        .Required("artwork", &GameSO::_artwork)
        .Required("rouletteArtwork", &GameSO::_rouletteArtwork);
}

Ref<Object> GameSO::GameToLoad() const { return _gameToLoad.Get(); }

int GameSO::GetCompletedMissionsCount() const {
    // An empty slot counts as not complete: one finished mission, one unfinished and one empty
    // slot give 1.
    const auto isComplete = [](const Ref<MissionBase>& mission) { return mission && mission->IsComplete(); };
    return static_cast<int>(std::ranges::count_if(_missions, isComplete));
}

}  // namespace mimsy
