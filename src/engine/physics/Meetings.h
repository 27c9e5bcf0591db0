#pragma once

#include <map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

/// Works out which colliders have met and parted, and tells their listeners. Private to this folder.
namespace engine::physics {

/// Two colliders that touch or overlap.
struct Meeting {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec2 point;
    Vec2 normal;  ///< From the first towards the second.
    float speed = 0.0f;
};

/// By the stays of the two colliders: the order is the same in every run, and switching one off and on is a new
/// meeting.
using Meetings = std::map<std::pair<std::uint64_t, std::uint64_t>, Meeting>;

/// The user data of every fixture must point to the `Ref` of its collider.
class Contacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;

    /// Call after each step.
    void Report(b2World& world);

private:
    Meetings _before;
    Meetings _now;
};

class Triggers {
public:
    /// Call after each step, with all colliders that have changed since the last.
    void Report(const std::vector<Ref<Collider>>& changed);

private:
    Meetings _before;
};

}  // namespace engine::physics
