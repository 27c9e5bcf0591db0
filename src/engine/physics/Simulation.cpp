/*
 * Keeps a Box2D world in step with the scene and carries the result back. A physics step takes in
 * what the scene has moved, rebuilds the fixtures and joints that no longer fit, runs the solver
 * in one or more passes, shows the bodies, and then reports contacts and triggers. The
 * interpolation phase shows bodies without running the solver. The solids and ties hold raw
 * pointers into the world, so whatever destroys a solver object must also clear its entry here.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Solid.h"
#include "engine/physics/Substeps.h"

namespace engine::physics {

ENGINE_FACILITY(Simulation);

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Slower hits do not bounce, so that what falls comes to rest. What glides on a table must never stick to a wall.
constexpr float kLeastBounceSpeed = 1.0f;
constexpr float kLeastWeightlessBounceSpeed = 0.01f;

/// A collider that shifts less than this on its body keeps its fixtures.
constexpr float kSamePlacement = 1e-3f;

// Both axes and the origin are compared, so a turn or a change of scale counts as well as a shift.
// A turn of 0.002 radians moves the tip of a unit axis by about 0.002, which is over the limit.
bool NearlyEqual(const Affine& a, const Affine& b) {
    return std::max({Distance(a.x, b.x), Distance(a.y, b.y), Distance(a.origin, b.origin)}) < kSamePlacement;
}

int Depth(const Ref<Body>& body) {
    int depth = 0;
    for (const Object* object = &body->GetObject(); object; object = object->ParentPointer()) ++depth;
    return depth;
}

}  // namespace

// The ground is a static body without fixtures, to which joints without a partner are tied. It is
// made through `_world`, so `_world` must stay declared before `_ground`.
Simulation::Simulation() : _world(ToSolver(kGravity)), _ground(CreateBody({})) {
    // Bodies are few, and a sleeping one would not notice the floor being moved away by its transform.
    _world.SetAllowSleeping(false);
    _world.SetContactListener(&_contacts);
}

void Simulation::Run(Phase phase) {
    if (phase == Phase::PhysicsStep) Step();
    if (phase == Phase::PhysicsInterpolation) {
        for (const Ref<Body>& body : _bodies) body->FollowTeleport();
        ShowBodies(Time::PhysicsFraction());
    }
}

// Box2D frees a body's fixtures and joints together with the body, so the entries that point at
// them go first. A tie stays in the list with nothing built, and BuildJoint tries it again in the
// next step.
void Simulation::DestroyBody(b2Body& body) {
    std::erase_if(_solids, [&](const auto& each) { return each.second.host == &body; });
    for (Tie& tie : _ties) {
        if (tie.built && (tie.built->GetBodyA() == &body || tie.built->GetBodyB() == &body)) tie.built = nullptr;
    }
    _world.DestroyBody(&body);
    // The colliders that just lost their fixtures need not be among the changed ones, so this has
    // the next update go through them all.
    _bodiesChanged = true;
}

void Simulation::Enter(Body& body) {
    _bodies.emplace_back(&body);
    _bodiesChanged = true;
}

void Simulation::Leave(Body& body) { std::erase(_bodies, Ref(&body)); }

void Simulation::Enter(Joint& joint) { _ties.push_back({&joint}); }

void Simulation::Leave(Joint& joint) {
    const auto tie = std::ranges::find(_ties, Ref(&joint), &Tie::joint);
    if (tie == _ties.end()) return;
    if (tie->built) _world.DestroyJoint(tie->built);
    _ties.erase(tie);
}

void Simulation::Step() {
    ColliderIndex& index = Use<ColliderIndex>();
    for (const Ref<Body>& body : _bodies) body->FollowTeleport();
    // Drawing may have left the bodies at a fraction of a step. They are shown in full before the
    // index says what changed and the colliders' placements are read.
    ShowBodies(1.0f);

    std::vector<Ref<Collider>> changed = index.TakeChanged();
    UpdateSolids(changed);
    for (Tie& tie : _ties) BuildJoint(tie);

    for (const Ref<Body>& body : _bodies) body->BeginStep();
    // Counted after the solids are up to date, because the reach of a kinematic body depends on
    // its fixtures.
    const int substeps = SubstepsFor(_world, Time::kPhysicsStep);
    for (int pass = 0; pass < substeps; ++pass) {
        _world.Step(Time::kPhysicsStep / static_cast<float>(substeps), kVelocityIterations, kPositionIterations);
    }
    for (const Ref<Body>& body : _bodies) body->EndStep();
    ShowBodies(1.0f);

    // What the solver moved counts as changed too: loose solids must follow their objects, and the
    // triggers get both lists, in which a collider may appear twice.
    const std::vector<Ref<Collider>> moved = index.TakeChanged();
    UpdateSolids(moved);
    changed.insert(changed.end(), moved.begin(), moved.end());
    _contacts.Report(_world);
    _triggers.Report(changed);
}

/// Parents first, since moving one carries its children along.
void Simulation::ShowBodies(float fraction) {
    std::ranges::stable_sort(_bodies, {}, Depth);
    for (const Ref<Body>& body : _bodies) body->Show(fraction);
}

/// Only a dynamic body can hit anything, so a house full of colliders and without one costs the solver nothing.
void Simulation::UpdateSolids(const std::vector<Ref<Collider>>& changed) {
    const bool wanted =
        std::ranges::any_of(_bodies, [](const auto& body) { return body->Type() == BodyType::Dynamic; });
    // While no body is dynamic, no solids are added, so the first dynamic one calls for a look at
    // every collider. Clearing `_bodiesChanged` while solids are unwanted loses nothing, since
    // that later switch reviews them all anyway.
    const bool reviewAll = wanted && (!_solidsWanted || _bodiesChanged);
    _solidsWanted = wanted;
    _bodiesChanged = false;

    for (const Ref<Collider>& collider : changed) UpdateSolid(collider);
    if (!reviewAll) return;
    for (const Ref<Collider>& collider : Use<ColliderIndex>().All()) UpdateSolid(collider);
}

void Simulation::UpdateSolid(const Ref<Collider>& collider) {
    if (!_solidsWanted || !collider || !collider->IsActiveAndEnabled() || collider->IsTrigger())
        return RemoveSolid(collider);

    const Ref<Body> body = collider->AttachedBody();
    const Object& carrier = body ? body->GetObject() : collider->GetObject();
    // Only the carrier's position and angle are taken off, so any scale in the collider's
    // placement ends up in the fixtures; a solver body has none. A carrier that merely moves or
    // turns leaves this value as it was, and the fixtures can stay.
    const Affine placement = Affine::From(carrier.Position(), carrier.Angle()).Inverse() * collider->Placement();

    const auto old = _solids.find(collider);
    if (old == _solids.end() || old->second.body != body || old->second.revision != collider->Revision() ||
        !NearlyEqual(old->second.placement, placement)) {
        RemoveSolid(collider);
        AddSolid(*collider, body, placement);
    }
    // A loose solid that moved keeps its fixtures, and its static host is put in the new place.
    // The entry exists by now, either from before or from AddSolid.
    if (!body) _solids.at(collider).host->SetTransform(ToSolver(carrier.Position()), Radians(carrier.Angle()));
}

void Simulation::AddSolid(Collider& collider, const Ref<Body>& body, const Affine& placement) {
    Solid& solid = _solids[&collider];
    solid = {&collider, body, body ? &body->Solver() : &CreateBody({}), {}, placement, collider.Revision()};

    b2FixtureDef fixture;
    fixture.friction = std::max(0.0f, collider.Friction());
    fixture.restitution = collider.Bounciness();
    fixture.restitutionThreshold = body && body->GravityScale() == 0 ? kLeastWeightlessBounceSpeed : kLeastBounceSpeed;
    // The solver keeps this address for as long as the fixture lives. Elements of an unordered_map
    // stay put when it grows, so the address holds until the entry is erased, which must not
    // happen before the fixtures are gone.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&solid.collider);
    for (const SolidPart& part : SolidParts(collider.LocalShape().Transformed(placement))) {
        fixture.shape = std::visit([](const b2Shape& shape) { return &shape; }, part);
        solid.fixtures.push_back(solid.host->CreateFixture(&fixture));
    }
    if (body) SpreadMass(*solid.host, body->Mass());
}

void Simulation::RemoveSolid(const Ref<Collider>& collider) {
    const auto found = _solids.find(collider);
    if (found == _solids.end()) return;

    const Solid& solid = found->second;
    if (solid.body) {
        // If the centre of mass shifts on a turning body, Box2D adjusts its linear velocity to
        // match. Putting the old velocity back keeps a change of fixtures from giving the body a
        // push.
        const b2Vec2 velocity = solid.host->GetLinearVelocity();
        for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
        solid.host->SetLinearVelocity(velocity);
        SpreadMass(*solid.host, solid.body->Mass());
    } else {
        _world.DestroyBody(solid.host);
    }
    _solids.erase(found);
}

void Simulation::BuildJoint(Tie& tie) {
    if (tie.built) return;
    const Joint& joint = *tie.joint;
    const Ref<Body> own = joint.GetComponent<Body>();
    const Ref<Body> connected = joint._connectedBody;
    // A reference whose body is gone tests false, yet differs from one that was never set. Without
    // this distinction, a joint that lost its partner would be tied to the ground instead.
    const bool lostItsPartner = !connected && connected != Ref<Body>();
    if (!own || own == connected || lostItsPartner) return;

    if (connected) connected->FollowTeleport();
    Joint::Ends ends{own->Solver(), connected ? connected->Solver() : _ground,
                     own->GetObject().ToWorld().Point(joint._anchor), joint._connectedAnchor};
    // With a partner, its anchor is local to the partner's object and is turned into a world
    // point. Without one it is passed as it stands, which is already a world point, because the
    // ground lies unturned at the origin.
    if (connected && ends.connectedAnchor) {
        ends.connectedAnchor = connected->GetObject().ToWorld().Point(*ends.connectedAnchor);
    }
    tie.built = joint.Build(_world, ends);
}

}  // namespace engine::physics
