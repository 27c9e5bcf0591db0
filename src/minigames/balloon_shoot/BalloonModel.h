#pragma once

#include <functional>
#include <memory>

#include "engine/core/Enum.h"

namespace mimsy {

/// One balloon, shared by the game's model and the object that shows it.
class BalloonModel {
public:
    /// The game deals no bombs, but knows what one does.
    enum class balloonType { NORMAL = 0, SPECIAL = 1, BOMB = 2 };

    BalloonModel(float movementDuration, int health, float scale, balloonType type)
        : _movementDuration(movementDuration), _health(health), _scale(scale), _type(type) {}

    /// The seconds that it takes to rise out of sight.
    float MovementDuration() const { return _movementDuration; }
    /// It is shown as a bunch of this many.
    int Health() const { return _health; }
    float Scale() const { return _scale; }
    balloonType Type() const { return _type; }

    void TakeDamage(int damage) { _health -= damage; }

private:
    float _movementDuration;
    int _health;
    float _scale;
    balloonType _type;
};

ENGINE_ENUM(BalloonModel::balloonType, NORMAL, SPECIAL, BOMB);

using BalloonType = BalloonModel::balloonType;
using SharedBalloon = std::shared_ptr<BalloonModel>;
using BalloonCallback = std::function<void(const SharedBalloon&)>;

}  // namespace mimsy
