/*
 * Reads the static gameData when the scene starts, then creates that game's template and starts it
 * through IGameControl, or loads the selector when it is empty.
 */
#include "minigames/framework/GameManager.h"

#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "engine/scene/Instantiate.h"
#include "minigames/framework/GameSO.h"
#include "minigames/framework/IGameControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameManager);

void GameManager::OnStart() {
    if (!gameData) {
        SceneControl::Instance()->LoadScreen(scenes::kGameSelector, false, false, Characters::NONE);
        return;
    }
    const Ref<IGameControl> game = Instantiate(gameData->GameToLoad())->GetComponent<IGameControl>();
    // Must precede StartGame, which would otherwise log an error and initialize late.
    game->Initialize(gameData);
    game->StartGame(gameData);
}

}  // namespace mimsy
