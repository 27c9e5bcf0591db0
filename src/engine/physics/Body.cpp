/*
 * Keeps a scene object and its Box2D body in agreement. The solver body is made on demand by
 * `Solver`, from the object's pose and the fields set so far. `BeginStep` and `EndStep` go round a
 * solver step and carry out a pending `MoveTo`; `Show` then writes a pose between the last two to
 * the object. `_shown` records what was left there, so `FollowTeleport` can tell a write from
 * elsewhere by comparing.
 */
#include "engine/physics/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Solid.h"

namespace engine {

using physics::FromSolver;
using physics::ToSolver;

ENGINE_REGISTER(Body);

namespace {

/// Smaller differences come from rounding in the transforms above the object.
constexpr float kSamePlace = 1e-4f;
constexpr float kSameAngle = 1e-2f;

bool Differ(Vec2 a, Vec2 b) { return Distance(a, b) > kSamePlace; }
bool AnglesDiffer(float a, float b) { return std::abs(DeltaAngle(a, b)) > kSameAngle; }

b2BodyType SolverType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

void Body::Describe(Schema<Body>& schema) {
    schema.Field("type", &Body::_type).Field("mass", &Body::_mass).Field("gravityScale", &Body::_gravityScale);
    schema.Field("damping", &Body::_damping).Field("angularDamping", &Body::_angularDamping);
    schema.Field("fixedRotation", &Body::_fixedRotation).Field("continuous", &Body::_continuous);
}

Body::~Body() {
    // Set together with `_solver`, so it is empty when the body was never needed and there is
    // nothing to destroy.
    if (_simulation) _simulation->DestroyBody(*_solver);
}

void Body::SetType(BodyType type) {
    _type = type;
    Solver().SetType(SolverType(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so `_mass` has to be
    // spread again.
    physics::SpreadMass(Solver(), _mass);
}

void Body::SetMass(float mass) {
    _mass = mass;
    physics::SpreadMass(Solver(), _mass);
}

void Body::SetGravityScale(float scale) {
    _gravityScale = scale;
    Solver().SetGravityScale(scale);
}

Vec2 Body::Position() {
    FollowTeleport();
    return SolverPose().position;
}

float Body::Angle() {
    FollowTeleport();
    return SolverPose().angle;
}

void Body::SetPosition(Vec2 position) {
    GetObject().SetPosition(position);
    // Both records move along: `FollowTeleport` then sees no difference, and `Show` does not sweep
    // the object across from its old place.
    _shown.position = _beforeStep.position = position;
    Solver().SetTransform(ToSolver(position), Solver().GetAngle());
}

void Body::SetAngle(float degrees) {
    GetObject().SetAngle(degrees);
    _shown.angle = _beforeStep.angle = degrees;
    Solver().SetTransform(Solver().GetPosition(), Radians(degrees));
}

// Reading does not create the solver body; until there is one, the velocity is zero.
Vec2 Body::Velocity() const { return _solver ? FromSolver(_solver->GetLinearVelocity()) : Vec2(); }

void Body::SetVelocity(Vec2 velocity) { Solver().SetLinearVelocity(ToSolver(velocity)); }

float Body::AngularVelocity() const { return _solver ? Degrees(_solver->GetAngularVelocity()) : 0.0f; }

void Body::SetAngularVelocity(float degreesPerSecond) {
    Solver().SetAngularVelocity(Radians(physics::Bounded(degreesPerSecond)));
}

void Body::Stop() {
    SetVelocity({});
    SetAngularVelocity(0.0f);
}

void Body::AddForce(Vec2 force) { Solver().ApplyForceToCenter(ToSolver(force), true); }

void Body::AddImpulse(Vec2 impulse) { Solver().ApplyLinearImpulseToCenter(ToSolver(impulse), true); }

void Body::OnEnable() {
    // This comes first because `Solver` is what sets `_simulation`, which the next line uses.
    Solver().SetEnabled(true);
    _simulation->Enter(*this);
}

void Body::OnDisable() {
    Solver().SetEnabled(false);
    _simulation->Leave(*this);
    // A move still pending is dropped, or it would be carried out after the body is enabled again.
    _destination.reset();
    // With only the component disabled, the body keeps its velocity for when it is enabled again.
    if (!GetObject().IsActive()) Stop();
}

b2Body& Body::Solver() {
    if (_solver) return *_solver;
    _shown = _beforeStep = ObjectPose();

    b2BodyDef definition;
    definition.type = SolverType(_type);
    definition.position = ToSolver(_shown.position);
    definition.angle = Radians(_shown.angle);
    definition.gravityScale = _gravityScale;
    definition.linearDamping = std::max(0.0f, _damping);
    definition.angularDamping = std::max(0.0f, _angularDamping);
    definition.fixedRotation = _fixedRotation;
    definition.bullet = _continuous;
    // Only `OnEnable` switches it on, so a body made early by a setter stays out of the steps
    // until then.
    definition.enabled = false;

    _simulation = &Use<physics::Simulation>();
    _solver = &_simulation->CreateBody(definition);
    physics::SpreadMass(*_solver, _mass);
    return *_solver;
}

Body::Pose Body::SolverPose() { return {FromSolver(Solver().GetPosition()), Degrees(Solver().GetAngle())}; }

Body::Pose Body::ObjectPose() const { return {GetObject().Position(), GetObject().Angle()}; }

// Position and angle are compared separately. If the solver is at x = 2 while the object is shown
// at 1.9, turning the object alone must not pull the body back to 1.9.
void Body::FollowTeleport() {
    b2Body& solver = Solver();
    const Pose pose = ObjectPose();
    if (Differ(pose.position, _shown.position)) {
        _shown.position = _beforeStep.position = pose.position;
        solver.SetTransform(ToSolver(pose.position), solver.GetAngle());
    }
    if (AnglesDiffer(pose.angle, _shown.angle)) {
        _shown.angle = _beforeStep.angle = pose.angle;
        solver.SetTransform(solver.GetPosition(), Radians(pose.angle));
    }
}

// Records where the step starts, for `Show`. With a destination, it sets the velocity that covers
// the distance in exactly one step: with a step of 0.02, half a unit takes 25 units per second.
void Body::BeginStep() {
    _beforeStep = SolverPose();
    if (!_destination) return;
    _ownVelocity = Velocity();
    SetVelocity((*_destination - _beforeStep.position) / Time::kPhysicsStep);
}

// A kinematic body is put exactly on its destination, while a dynamic one stays where the step
// left it. Either way the velocity from before the step returns, and the destination is used up.
void Body::EndStep() {
    if (!_destination) return;
    // The solver limits how far anything goes in one step.
    if (_type == BodyType::Kinematic) Solver().SetTransform(ToSolver(*_destination), Solver().GetAngle());
    SetVelocity(_ownVelocity);
    _destination.reset();
}

void Body::Show(float fraction) {
    const Pose now = SolverPose();
    // The solver's angle is not wrapped at a full turn, so a plain `Lerp` turns the right way.
    // Going from x = 2 to 2.4, a fraction of 0.25 shows 2.1.
    const Pose wanted{Lerp(_beforeStep.position, now.position, fraction), Lerp(_beforeStep.angle, now.angle, fraction)};
    const Pose present = ObjectPose();
    // A body at rest writes nothing, so its object does not count as moved.
    if (Differ(wanted.position, present.position)) GetObject().SetPosition(wanted.position);
    if (AnglesDiffer(wanted.angle, present.angle)) GetObject().SetAngle(wanted.angle);
    // Read back rather than copied from `wanted`, since a skipped write or rounding leaves the
    // object slightly elsewhere, and that must not pass for a teleport.
    _shown = ObjectPose();
}

}  // namespace engine
