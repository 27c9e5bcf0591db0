#include "engine/physics/Solid.h"

#include <algorithm>

#include "engine/physics/ConvexPieces.h"

namespace engine::physics {
namespace {

constexpr float kLeastMass = 1e-4f;

/// The inertia per unit of mass of a body that has no area to work it out from.
constexpr float kDefaultSpread = 1.0f;

/// The solver takes the centre's share off the inertia again, and insists that rounding leaves something.
constexpr float kLeastSpreadShare = 1e-4f;

void AddPolygon(const Points& outline, std::vector<SolidPart>& parts) {
    for (const Points& piece : ConvexPieces(outline)) {
        std::vector<b2Vec2> corners;
        std::ranges::transform(piece, std::back_inserter(corners), ToSolver);
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        parts.emplace_back(polygon);
    }
}

void AddThinStroke(const Points& points, std::vector<SolidPart>& parts) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToSolver(points[i - 1]), ToSolver(points[i]));
        parts.emplace_back(edge);
    }
}

void AddThickStroke(const Points& points, float radius, std::vector<SolidPart>& parts) {
    for (const Vec2& point : points) {
        b2CircleShape joint;
        joint.m_p = ToSolver(point);
        joint.m_radius = radius;
        parts.emplace_back(joint);
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        b2PolygonShape bar;
        // The solver wraps a polygon in a skin; without taking it off, every bar would be a step up from its joints.
        bar.SetAsBox(Length(along) / 2.0f, std::max(radius - b2_polygonRadius, b2_linearSlop),
                     ToSolver(points[i - 1] + along / 2.0f), std::atan2(along.y, along.x));
        parts.emplace_back(bar);
    }
}

/// At a density of 1, about the body's origin; the centre is weighted by the mass.
b2MassData SumOfFixtures(const b2Body& body) {
    b2MassData sum{0.0f, b2Vec2_zero, 0.0f};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1.0f);
        sum.mass += part.mass;
        sum.center += part.mass * part.center;
        sum.I += part.I;
    }
    return sum;
}

}  // namespace

std::vector<SolidPart> SolidParts(const Figure& figure) {
    std::vector<SolidPart> parts;
    for (const Points& path : figure.Paths()) {
        if (figure.IsFilled()) {
            AddPolygon(path, parts);
        } else if (figure.Radius() < kFinestDetail) {
            AddThinStroke(WithoutRepeats(path), parts);
        } else {
            AddThickStroke(WithoutRepeats(path), figure.Radius(), parts);
        }
    }
    return parts;
}

void SpreadMass(b2Body& body, float mass) {
    const b2MassData sum = SumOfFixtures(body);
    const bool hasArea = sum.mass > 0.0f;

    b2MassData data;
    data.mass = std::max(kLeastMass, mass);
    data.center = hasArea ? (1.0f / sum.mass) * sum.center : b2Vec2_zero;
    const float leastSpread = data.center.LengthSquared() * (1.0f + kLeastSpreadShare) + kLeastSpreadShare;
    data.I = data.mass * std::max(leastSpread, hasArea ? sum.I / sum.mass : kDefaultSpread);

    const b2Vec2 velocity = body.GetLinearVelocity();
    body.SetMassData(&data);
    body.SetLinearVelocity(velocity);
}

}  // namespace engine::physics
