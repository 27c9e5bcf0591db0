/*
 * Bounds how far any kinematic body can move in a step, from its linear speed plus its turning
 * speed times its reach, and divides the step accordingly.
 */
#include "engine/physics/Substeps.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

/// Of the body's fixtures, the furthest from its origin, which is what a kinematic body turns about.
float Reach(const b2Body& body) {
    float reach = 0.0f;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const b2AABB box = fixture->GetAABB(child);
            const b2Vec2 origin = body.GetPosition();
            // The farther side on each axis leads to the farthest corner: a box from (-3, 1) to
            // (1, 4) about the origin gives (3, 4), a reach of 5.
            const float x = std::max(std::abs(box.lowerBound.x - origin.x), std::abs(box.upperBound.x - origin.x));
            const float y = std::max(std::abs(box.lowerBound.y - origin.y), std::abs(box.upperBound.y - origin.y));
            reach = std::max(reach, std::hypot(x, y));
        }
    }
    return reach;
}

}  // namespace

int SubstepsFor(const b2World& world, float seconds) {
    float stride = 0.0f;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled() || !body->GetFixtureList()) continue;
        const float speed = body->GetLinearVelocity().Length() + std::abs(body->GetAngularVelocity()) * Reach(*body);
        stride = std::max(stride, speed * seconds);
    }
    // At 6 units a second, a step of 0.02 seconds strides 0.12, which takes 2 passes. Without
    // moving kinematic bodies the quotient is 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::ceil(stride / kFurthestKinematicStride)), 1, kMostSubsteps);
}

}  // namespace engine::physics
