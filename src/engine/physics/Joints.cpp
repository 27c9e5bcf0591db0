/*
 * Turns hinge and spring components into Box2D joints. Enabling enters a joint into the simulation
 * and disabling takes it out, while `Build` fills a Box2D definition from the two bodies and their
 * anchors in the world. The connected body is always body A and the own body B, which fixes the
 * sign of the hinge's angle.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/Simulation.h"
#include "engine/physics/Solid.h"

namespace engine {

using physics::ToSolver;

ENGINE_REGISTER(HingeJoint);
ENGINE_REGISTER(SpringJoint);

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::_connectedBody);
    schema.Field("anchor", &Joint::_anchor).Field("connectedAnchor", &Joint::_connectedAnchor);
}

// An active joint leaves and enters again so that it is built for the new body; an inactive one
// only stores it.
void Joint::SetConnectedBody(Ref<Body> body) {
    _connectedBody = body;
    if (!IsActiveAndEnabled()) return;
    OnDisable();
    OnEnable();
}

void Joint::OnEnable() { Use<physics::Simulation>().Enter(*this); }

void Joint::OnDisable() { Use<physics::Simulation>().Leave(*this); }

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    schema.Extends<Joint>();
    schema.Field("limits", &HingeJoint::_limits);
}

b2Joint* HingeJoint::Build(b2World& world, const Ends& ends) const {
    b2RevoluteJointDef hinge;
    hinge.Initialize(&ends.connected, &ends.own, ToSolver(ends.anchor));
    // `Initialize` has put both local anchors at the same world point; this replaces only the
    // connected body's.
    if (ends.connectedAnchor) hinge.localAnchorA = ends.connected.GetLocalPoint(ToSolver(*ends.connectedAnchor));
    if (_limits) {
        hinge.enableLimit = true;
        // Limits may be given in either order: (30, -45) becomes -45 to 30 degrees, in radians.
        hinge.lowerAngle = Radians(std::min(_limits->x, _limits->y));
        hinge.upperAngle = Radians(std::max(_limits->x, _limits->y));
    }
    return world.CreateJoint(&hinge);
}

void SpringJoint::Describe(Schema<SpringJoint>& schema) {
    schema.Extends<Joint>();
    schema.Field("distance", &SpringJoint::_distance);
    schema.Field("frequency", &SpringJoint::_frequency).Field("dampingRatio", &SpringJoint::_dampingRatio);
}

b2Joint* SpringJoint::Build(b2World& world, const Ends& ends) const {
    const b2Vec2 otherEnd = ends.connectedAnchor ? ToSolver(*ends.connectedAnchor) : ends.connected.GetPosition();
    b2DistanceJointDef spring;
    spring.Initialize(&ends.connected, &ends.own, otherEnd, ToSolver(ends.anchor));
    // `Initialize` has measured the length between the anchors, which stays if no distance is set.
    spring.length = _distance.value_or(spring.length);
    // `Initialize` also sets both bounds to the measured length, which would leave the spring no
    // room to swing.
    spring.minLength = 0.0f;
    spring.maxLength = b2_maxFloat;
    // Needs the bodies that `Initialize` stored, since stiffness and damping depend on their
    // masses.
    b2LinearStiffness(spring.stiffness, spring.damping, _frequency, _dampingRatio, spring.bodyA, spring.bodyB);
    return world.CreateJoint(&spring);
}

}  // namespace engine
