#include <cmath>
#include <sstream>

#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr float kBallRadius = 0.2f;
constexpr float kWallRadius = 0.08f;
constexpr float kRim = 3;

/// Round walls on a kinematic body: a closed rim, a ring with a gap inside it, and spokes between the two that sweep
/// through the balls as the body turns.
std::string Maze() {
    const auto arc = [](float radius, float from, float to) {
        std::ostringstream points;
        for (float degrees = from; degrees <= to + 1e-3f; degrees += 6) {
            points << "[" << radius * std::cos(Radians(degrees)) << ", " << radius * std::sin(Radians(degrees))
                   << "], ";
        }
        return points.str();
    };
    std::ostringstream yaml;
    yaml << "children:\n  Maze:\n    Body: {type: Kinematic}\n    children:\n";
    yaml << "      Rim: {EdgeCollider: {radius: " << kWallRadius << ", points: [" << arc(kRim, 0, 360) << "]}}\n";
    yaml << "      Ring: {EdgeCollider: {radius: " << kWallRadius << ", points: [" << arc(1.5f, 30, 330) << "]}}\n";
    for (int spoke = 0; spoke < 4; ++spoke) {
        const Vec2 way(std::cos(Radians(45.0f + 90.0f * spoke)), std::sin(Radians(45.0f + 90.0f * spoke)));
        yaml << "      Spoke" << spoke << ": {EdgeCollider: {radius: " << kWallRadius << ", points: [[" << way.x * 1.5f
             << ", " << way.y * 1.5f << "], [" << way.x * kRim << ", " << way.y * kRim << "]]}}\n";
    }
    for (int ball = 0; ball < 10; ++ball) {
        yaml << "  Ball" << ball << ": {position: [" << 0.05f * (ball % 3) << ", " << -0.3f * (ball % 4)
             << "], Body: {}, CircleCollider: {radius: " << kBallRadius << "}}\n";
    }
    return yaml.str();
}

class TurningWallsTest : public GameTest {};

/// A finger may turn a maze at 600 degrees a second, and back again at once. Its rim moves more than a ball's width
/// in each step of the solver, yet no ball may sink into a wall, let alone pass it.
TEST_F(TurningWallsTest, AFastTurningMazeKeepsEveryBallOutOfItsWalls) {
    Spawn(Maze());
    const Ref<Body> maze = Find("Maze")->GetComponent<Body>();
    std::vector<Ref<Collider>> walls;
    for (const char* name : {"Rim", "Ring", "Spoke0", "Spoke1", "Spoke2", "Spoke3"}) {
        walls.push_back(Find(name)->GetComponent<Collider>());
    }
    float deepest = 0;
    for (int swing = 0; swing < 16; ++swing) {
        maze->SetAngularVelocity(swing % 2 ? 600.0f : -600.0f);
        for (int frame = 0; frame < 20 + 7 * (swing % 3); ++frame) {
            Step();
            for (int ball = 0; ball < 10; ++ball) {
                // The walls are where they are drawn, up to a step behind the solver: look from the maze.
                const Vec2 solved = Find("Ball" + std::to_string(ball))->GetComponent<Body>()->Position();
                const Vec2 centre = Rotated(solved, Find("Maze")->Angle() - maze->Angle());
                ASSERT_LT(Length(centre), kRim) << "ball " << ball << " is out";
                for (const Ref<Collider>& wall : walls) {
                    deepest = std::max(deepest, kBallRadius - Distance(wall->ClosestPoint(centre), centre));
                }
            }
        }
    }
    // The solver lets things overlap a little as it pushes them apart. A wall that swept a ball's centre under its
    // surface would have pushed it out on either side.
    EXPECT_LT(deepest, kBallRadius / 2) << "the deepest that a ball went into a wall";
}

}  // namespace
}  // namespace engine
