// The part of the player that knows the game, and not only the engine.

#include "drive/Player.h"

namespace drive {

using namespace engine;

void Player::Open(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw std::runtime_error(Format("There is no scene '{}'.", scene));
    Scenes::Load(scene);
}

void Player::Play(const std::string& game) { throw std::runtime_error(Format("There is no game '{}'.", game)); }

std::vector<std::string> Player::Games() const { return {}; }

bool Player::IsLoading() const { return Scenes::IsChanging(); }

}  // namespace drive
