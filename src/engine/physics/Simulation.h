#pragma once

#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Facility.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Meetings.h"

namespace engine::physics {

/// Steps the solver, and keeps it in line with the scene's bodies, colliders and joints. Private to this folder.
class Simulation : public Facility {
public:
    Simulation();

    void Run(Phase phase) override;

    b2Body& CreateBody(const b2BodyDef& definition) { return *_world.CreateBody(&definition); }
    void DestroyBody(b2Body& body);

    void Enter(Body& body);
    void Leave(Body& body);
    void Enter(Joint& joint);
    void Leave(Joint& joint);

private:
    /// A solid collider as the solver has it.
    struct Solid {
        Ref<Collider> collider;
        Ref<Body> body;          ///< Empty for a loose collider, which gets a static solver body of its own.
        b2Body* host = nullptr;  ///< The solver body that carries the fixtures.
        std::vector<b2Fixture*> fixtures;
        Affine placement;  ///< On the host.
        unsigned revision = 0;
    };

    struct Tie {
        Ref<Joint> joint;
        b2Joint* built = nullptr;
    };

    void Step();
    void ShowBodies(float fraction);

    void UpdateSolids(const std::vector<Ref<Collider>>& changed);
    void UpdateSolid(const Ref<Collider>& collider);
    void AddSolid(Collider& collider, const Ref<Body>& body, const Affine& placement);
    void RemoveSolid(const Ref<Collider>& collider);
    void BuildJoint(Tie& tie);

    Contacts _contacts;
    Triggers _triggers;
    b2World _world;
    b2Body& _ground;
    std::vector<Ref<Body>> _bodies;
    std::vector<Tie> _ties;
    std::unordered_map<Ref<Collider>, Solid> _solids;
    bool _solidsWanted = false;
    bool _bodiesChanged = false;
};

}  // namespace engine::physics
