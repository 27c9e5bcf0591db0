#pragma once

#include <optional>

#include "engine/physics/Body.h"

class b2Joint;
class b2World;

namespace engine {

/// Ties the body on its object to another body, or to the world when none is given. The two do not collide. It takes
/// hold in the first step after it is enabled; what is left out is measured then.
class Joint : public Component {
public:
    static void Describe(Schema<Joint>& schema);

    Ref<Body> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<Body> body);

protected:
    /// The two bodies, and the joint's point on each in the world.
    struct Ends {
        b2Body& own;
        b2Body& connected;
        Vec2 anchor;
        std::optional<Vec2> connectedAnchor;
    };

    virtual b2Joint* Build(b2World& world, const Ends& ends) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;

    Ref<Body> _connectedBody;
    Vec2 _anchor;                          ///< In the object's own space.
    std::optional<Vec2> _connectedAnchor;  ///< In the space of the connected body's object, or in the world.
};

/// A pin that both bodies turn about. By default it goes through both where `anchor` is.
class HingeJoint : public Joint {
public:
    static void Describe(Schema<HingeJoint>& schema);

private:
    b2Joint* Build(b2World& world, const Ends& ends) const override;

    /// The least and greatest turn of this body against the other, in degrees from where it took hold.
    std::optional<Vec2> _limits;
};

/// Pulls the two anchors to a distance. By default the other end is the connected body's origin.
class SpringJoint : public Joint {
public:
    static void Describe(Schema<SpringJoint>& schema);

private:
    b2Joint* Build(b2World& world, const Ends& ends) const override;

    std::optional<float> _distance;
    float _frequency = 1.0f;     ///< Swings per second.
    float _dampingRatio = 0.0f;  ///< 1 just keeps it from swinging.
};

}  // namespace engine
