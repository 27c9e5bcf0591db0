#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

/// Finds the colliders that are switched on, where they are at this moment. Lists come in order of creation.
namespace engine::physics {

/// Which colliders a query sees; by default, all. It can be a field of a component.
struct Filter {
    static void Describe(Schema<Filter>& schema);

    bool Accepts(const Collider& collider) const;

    std::vector<std::string> layers;  ///< Of the objects; empty for every layer.
    bool triggers = true;
};

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

std::vector<Ref<Collider>> AtPoint(Vec2 point, const Filter& filter = {});
std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, const Filter& filter = {});
std::vector<Ref<Collider>> InBox(const Rect& box, const Filter& filter = {});

/// Every other collider that overlaps this one, those of its own object too. None while it is switched off.
std::vector<Ref<Collider>> Overlapping(const Collider& collider, const Filter& filter = {});

/// One hit for each collider, nearest first. A ray that starts inside a collider hits it at distance 0.
std::vector<RayHit> CastRayAll(Vec2 origin, Vec2 direction, float distance = kUnlimited, const Filter& filter = {});
std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float distance = kUnlimited, const Filter& filter = {});

}  // namespace engine::physics
