#include "minigames/circular_maze/CircularMazeModel.h"

#include <cmath>

namespace mimsy {

using namespace engine;

namespace {
/// A step between two angles that is longer than this went across straight down.
constexpr float kWrapLimit = 300;
}  // namespace

void CircularMazeModel::Describe(Schema<CircularMazeModel>& schema) { schema.Extends<GameModel>(); }

float CircularMazeModel::AngleAround(Vec2 centre, Vec2 point) {
    return Degrees(std::atan2(point.x - centre.x, point.y - centre.y));
}

float CircularMazeModel::TurnSpeed(float oldAngle, float currentAngle, float seconds) {
    float delta = oldAngle - currentAngle;
    if (delta < -kWrapLimit) delta += 360;
    if (delta > kWrapLimit) delta -= 360;
    return std::clamp(-delta / seconds, -kMaxTurnSpeed, kMaxTurnSpeed);
}

}  // namespace mimsy
