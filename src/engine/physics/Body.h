#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

namespace physics {
class Simulation;

inline constexpr Vec2 kGravity{0.0f, -9.81f};
}  // namespace physics

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces and contacts.
    Kinematic,  ///< Moved only by its velocity or `MoveTo`. It pushes dynamic bodies.
    Static,
};
ENGINE_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Moves its object by physics, with the colliders on and below it as its shape. Angles are degrees, anticlockwise.
///
/// Writing the object's transform teleports the body. Disabling the component takes the body and its colliders out
/// of the simulation; deactivating the object also stops it.
class Body : public Component {
public:
    static void Describe(Schema<Body>& schema);

    ~Body() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    /// As of the last step. The object is drawn up to one step behind.
    Vec2 Position();
    float Angle();
    void SetPosition(Vec2 position);
    void SetAngle(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Zeroes both velocities.
    void Stop();

    /// Pushes for the length of the next step.
    void AddForce(Vec2 force);
    /// Changes the velocity at once, by `impulse` over the mass.
    void AddImpulse(Vec2 impulse);

    /// Travels there during the next step, whatever its velocity, and pushes what is in the way.
    void MoveTo(Vec2 position) { _destination = position; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;

    struct Pose {
        Vec2 position;
        float angle = 0.0f;
    };

    /// Made on first use, so that operations work before the first activation.
    b2Body& Solver();
    Pose SolverPose();
    Pose ObjectPose() const;

    void FollowTeleport();
    void BeginStep();
    void EndStep();
    /// Puts the object `fraction` of the way through the last step.
    void Show(float fraction);

    BodyType _type = BodyType::Dynamic;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _damping = 0.0f;
    float _angularDamping = 0.05f;
    bool _fixedRotation = false;
    /// Keeps a fast body from passing through other moving bodies too; static colliders always stop it.
    bool _continuous = true;

    Ref<physics::Simulation> _simulation;
    b2Body* _solver = nullptr;
    Pose _beforeStep;
    Pose _shown;  ///< Where the object was left; any difference is a teleport.
    std::optional<Vec2> _destination;
    Vec2 _ownVelocity;  ///< Put aside while a step travels to the destination.
};

}  // namespace engine
