/*
 * Turns a collider's local shape into a world shape, caches it, and answers bounds, point and
 * overlap questions from the cache. Switching on or off, moving and reshaping are passed on to the
 * `ColliderIndex`, which holds the collider only while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr Color kSolidColor = Color::Hex(0x12b85a);
constexpr Color kTriggerColor = Color::Hex(0xff8a00);

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::_offset).Field("trigger", &Collider::_trigger);
    schema.Field("friction", &Collider::_friction).Field("bounciness", &Collider::_bounciness);
    schema.Field("pressThrough", &Collider::_pressThrough);
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    Reshape();
}

Ref<Body> Collider::AttachedBody() const { return GetComponentInAncestors<Body>(); }

// The offset is applied first, so the object's scale and rotation act on it too.
Affine Collider::Placement() const { return GetObject().ToWorld() * Affine{.origin = _offset}; }

const Figure& Collider::Shape() const {
    const Affine placement = Placement();
    // An empty `_shapedFor` equals no placement, which is how `Reshape` forces a rebuild. A move
    // needs no reset, because the placement itself then differs.
    if (_shapedFor != placement) {
        _shape = LocalShape().Transformed(placement);
        _shapedFor = placement;
    }
    return _shape;
}

Rect Collider::Bounds() const {
    const Figure& shape = Shape();
    return shape.IsEmpty() ? Rect::FromCenter(GetObject().Position(), {}) : shape.Bounds();
}

bool Collider::Contains(Vec2 point) const { return IsActiveAndEnabled() && Shape().Contains(point); }

bool Collider::Overlaps(const Collider& other) const {
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && Shape().Overlaps(other.Shape());
}

void Collider::DrawDebug(Painter& painter) {
    const Color color = _trigger ? kTriggerColor : kSolidColor;
    const float radius = Shape().Radius();
    Shape().ForEachSegment([&](Vec2 from, Vec2 to) {
        // The segment's normal, as long as the radius. From (0, 0) to (2, 0) with radius 0.5 it is
        // (0, 0.5), so the two sides are drawn at y = 0.5 and y = -0.5. A segment of no length, as
        // in a circle, gets only its circles, and at radius 0 one line is enough.
        const Vec2 aside = Normalized(Vec2(from.y - to.y, to.x - from.x)) * radius;
        if (from != to) painter.DrawLine(from + aside, to + aside, color);
        if (radius == 0.0f) return;
        if (from != to) painter.DrawLine(from - aside, to - aside, color);
        painter.DrawCircle(from, radius, color);
        painter.DrawCircle(to, radius, color);
    });
}

void Collider::OnEnable() { Use<physics::ColliderIndex>().Add(*this); }

void Collider::OnDisable() { Use<physics::ColliderIndex>().Remove(*this); }

void Collider::OnMoved() { Use<physics::ColliderIndex>().MarkChanged(*this); }

void Collider::Reshape() {
    // `OnMoved` leaves this number alone, so it tells a changed collider from one that only moved.
    ++_revision;
    _shapedFor.reset();
    Use<physics::ColliderIndex>().MarkChanged(*this);
}

}  // namespace engine
