// The part of the player that knows the game, and not only the engine.

#include "app/scenes/SceneControl.h"
#include "drive/Player.h"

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

struct Shortcut : Facility {
    RoutineSlot opening;
};

}  // namespace

void Player::Open(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw std::runtime_error(Format("There is no scene '{}'.", scene));
    Use<Shortcut>().opening.Restart(Use<Shortcut>(), OpenWhenFree(scene));
}

void Player::Play(const std::string& game) { throw std::runtime_error(Format("There is no game '{}'.", game)); }

std::vector<std::string> Player::Games() const { return {}; }

bool Player::IsLoading() const {
    const Ref<SceneControl> control = SceneControl::Instance();
    return Scenes::IsChanging() || Use<Shortcut>().opening.IsRunning() || (control && control->IsLoading());
}

}  // namespace drive
