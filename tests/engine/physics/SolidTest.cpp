/*
 * Gives random outlines to Box2D as fixtures of a dynamic body and checks that its position is
 * still finite after one world step.
 */
#include "engine/physics/Solid.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine::physics {
namespace {

TEST(Solid, TheSolverAcceptsEveryScribbleOfAnySizeAnywhere) {
    RandomStream random;
    for (int round = 0; round < 3000; ++round) {
        // Width and height are drawn apart, each from 0.001 to 10, so some scribbles are extremely
        // thin.
        const Vec2 size(std::pow(10.0f, random.Range(-3.0f, 1.0f)), std::pow(10.0f, random.Range(-3.0f, 1.0f)));
        const Vec2 place = random.InsideUnitCircle() * 200.0f;
        Points scribble(random.Range(0, 12));
        // Only odd rounds are turned, as the angle is 0 in even ones.
        for (Vec2& point : scribble) point = place + Rotated(random.InsideUnitCircle() * size, round % 2 * round);

        b2World world({0, -10});
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        b2Body& body = *world.CreateBody(&definition);
        const Figure figure = round % 3 ? Figure::Polygon({scribble}) : Figure::Stroke(scribble, size.x / 10);
        for (const SolidPart& part : SolidParts(figure)) {
            std::visit([&](const b2Shape& shape) { body.CreateFixture(&shape, 0); }, part);
        }
        // The fixtures have density 0, so the mass is set here, from 0 to 4.
        SpreadMass(body, static_cast<float>(round % 5));
        world.Step(0.02f, 8, 3);
        ASSERT_TRUE(body.GetPosition().IsValid()) << round;
    }
}

}  // namespace
}  // namespace engine::physics
