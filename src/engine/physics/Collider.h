#pragma once

#include <optional>

#include "engine/physics/Figure.h"
#include "engine/render/DebugDrawing.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;

/// A shape on an object, for queries, presses, triggers and contacts. It follows its transform at once, and costs
/// nothing in a frame in which it does not move. The shapes are in Colliders.h.
class Collider : public Component, public DebugDrawing {
public:
    static void Describe(Schema<Collider>& schema);

    Collider() { WatchPose(); }

    /// Moves the shape in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    float Friction() const { return _friction; }
    /// The share of its speed that a body keeps in a bounce. Of two colliders, the bouncier one counts.
    float Bounciness() const { return _bounciness; }

    /// Whether presses pass it by, and reach the colliders behind.
    bool IsPressThrough() const { return _pressThrough; }

    /// The body on its object or on the nearest ancestor that has one.
    Ref<Body> AttachedBody() const;

    /// In the object's own space, without the offset.
    virtual Figure LocalShape() const = 0;
    /// In the world, whether or not it is switched on. Empty at scale 0. Valid until the collider changes or moves.
    const Figure& Shape() const;
    /// From the space of `LocalShape` to the world.
    Affine Placement() const;

    /// The box round `Shape`, or the object's position when that is empty.
    Rect Bounds() const;
    /// A point inside is its own closest point.
    Vec2 ClosestPoint(Vec2 point) const { return Shape().ClosestPoint(point); }

    /// These are false while a collider is switched off.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Collider& other) const;

    /// Rises whenever the collider itself is changed.
    unsigned Revision() const { return _revision; }

    void DrawDebug(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// A subclass calls this after changing its shape.
    void Reshape();

private:
    Vec2 _offset;
    bool _trigger = false;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    bool _pressThrough = false;

    unsigned _revision = 0;
    mutable Figure _shape;
    mutable std::optional<Affine> _shapedFor;
};

}  // namespace engine
