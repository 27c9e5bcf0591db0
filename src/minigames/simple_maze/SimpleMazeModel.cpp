/*
 * Places the spring's anchor on the line from ball to finger.
 */
#include "minigames/simple_maze/SimpleMazeModel.h"

#include <algorithm>

namespace mimsy {

using namespace engine;

namespace {
constexpr float kOnTheBall = 0.00001f;
}

void SimpleMazeModel::Describe(Schema<SimpleMazeModel>& schema) { schema.Extends<GameModel>(); }

Vec2 SimpleMazeModel::AnchorFor(Vec2 ball, Vec2 finger, float least, float most) {
    const Vec2 towards = finger - ball;
    const float distance = Length(towards);
    if (distance <= kOnTheBall) return ball;
    // With limits 0 and 1, a finger 3 units away puts the anchor 1 unit away.
    return ball + towards / distance * std::clamp(distance, least, most);
}

}  // namespace mimsy
