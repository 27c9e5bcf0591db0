#pragma once

#include "engine/core/Math.h"

// A component hears of physics by deriving publicly from one of these. Contacts and triggers are told after each
// step, to both sides: to the components on the collider's object, and to those on its body's.

namespace engine {

class Collider;

struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;   ///< Where they touch, or last touched.
    Vec2 normal;  ///< From `other` towards `own`.
    float speed;  ///< Of one against the other; at the beginning, from before the bounce.
};

/// Solid colliders meeting and parting, once per pair. One of the two must have a dynamic body.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    /// Also when one is switched off, but not when it is destroyed.
    virtual void OnContactEnd(const Contact& /*contact*/) {}

protected:
    ~ContactListener() = default;
};

/// Overlaps of two colliders of which at least one is a trigger, once per pair. Neither needs a body.
class TriggerListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    /// Also when one is switched off, but not when it is destroyed.
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// The primary pointer on a collider of the same object.
class PressListener {
public:
    /// The collider was the top one under the finger, and no UI was in the way.
    virtual void OnColliderPress() {}
    /// The finger was lifted over the collider that it pressed. Comes just before the release.
    virtual void OnColliderClick() {}
    /// The finger that pressed was lifted, wherever it is now.
    virtual void OnColliderRelease() {}

protected:
    ~PressListener() = default;
};

}  // namespace engine
