// The part of the player that knows the game, and not only the engine.

#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "drive/Player.h"
#include "minigames/framework/GameCatalogue.h"
#include "minigames/framework/GameManager.h"

namespace drive {

using namespace engine;
using mimsy::SceneControl;

namespace {

/// Scene control drops a request while it is busy, and the boot scene may not have brought it yet.
Routine OpenWhenFree(std::string scene) {
    co_await Until([] { return !Scenes::IsChanging(); });
    const Ref<SceneControl> control = SceneControl::Instance();
    if (!control) {
        co_await Scenes::Load(scene);
        co_return;
    }
    co_await While([control] { return control->IsLoading(); });
    control->LoadScreen(scene, false, false, mimsy::Characters::NONE);
}

/// As if it had been chosen in the hub, so that its result screen leads there.
Routine PlayWhenFree(Ref<mimsy::GameSO> game) {
    co_await Until([] { return !Scenes::IsChanging() && SceneControl::Instance(); });
    const Ref<SceneControl> control = SceneControl::Instance();
    co_await While([control] { return control->IsLoading(); });
    mimsy::GameManager::gameData = game;
    control->SetIsRetryGame(false);
    control->SceneStack().Push(mimsy::scenes::kHub);
    control->LoadScreen(mimsy::scenes::kMinigame, false, false, game->MainCharacter());
}

struct Shortcut : Facility {
    RoutineSlot opening;
};

}  // namespace

void Player::Open(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw std::runtime_error(Format("There is no scene '{}'.", scene));
    Use<Shortcut>().opening.Restart(Use<Shortcut>(), OpenWhenFree(scene));
}

void Player::Play(const std::string& game) {
    const Ref<mimsy::GameSO> entry = mimsy::games::Named(game);
    if (!entry) throw std::runtime_error(Format("There is no game '{}'.", game));
    Use<Shortcut>().opening.Restart(Use<Shortcut>(), PlayWhenFree(entry));
}

std::vector<std::string> Player::Games() const {
    std::vector<std::string> names;
    for (const Ref<mimsy::GameSO>& game : mimsy::games::All()) names.push_back(game->GameName());
    return names;
}

bool Player::IsLoading() const {
    const Ref<SceneControl> control = SceneControl::Instance();
    return Scenes::IsChanging() || Use<Shortcut>().opening.IsRunning() || (control && control->IsLoading());
}

}  // namespace drive
