#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// A rotation as it looks from outside a parent that mirrors some axes. Applying it twice undoes it.
Quat Mirrored(Quat rotation, Vec3 scale) {
    const Vec3 s{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    return {rotation.w, rotation.x * s.y * s.z, rotation.y * s.x * s.z, rotation.z * s.x * s.y};
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Vec3 Object::WorldPose::Vector(Vec3 v) const {
    return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z, x.z * v.x + y.z * v.y + z.z * v.z};
}

void Object::UpdateWorld() const {
    const bool isTurned = _rotation.x != 0 || _rotation.y != 0 || _rotation.z != 0;
    WorldPose local{{_scale.x, 0, 0}, {0, _scale.y, 0}, {0, 0, _scale.z}, _position};
    if (isTurned) local = {_rotation * local.x, _rotation * local.y, _rotation * local.z, _position};
    if (_parent) {
        const WorldPose& outer = _parent->World();
        local = {outer.Vector(local.x), outer.Vector(local.y), outer.Vector(local.z), outer.Point(_position)};
    }
    _world = local;
    _isWorldStale = false;
}

void Object::MarkMoved() {
    if (_isWorldStale) return;
    _isWorldStale = true;
    for (const auto& child : _children) child->MarkMoved();
    for (const auto& component : _components) {
        if (component->_watchesPose) component->OnMoved();
    }
}

// A pose that is not a number would spread to every descendant and into the save, so the setters keep the old one.

void Object::SetLocalPosition(Vec3 position) {
    if (position == _position || !IsFinite(position)) return;
    _position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == _rotation || !std::isfinite(glm::dot(rotation, rotation))) return;
    _rotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _scale || !IsFinite(scale)) return;
    _scale = scale;
    MarkMoved();
}

Vec3 Object::PointToLocal(Vec3 world) const { return FromWorld(world, {}); }

/// A world point in this object's own space. Along an axis of scale 0 there is no answer, and `whereFlat` stands in.
Vec3 Object::FromWorld(Vec3 world, Vec3 whereFlat) const {
    const Vec3 outer = _parent ? _parent->FromWorld(world, _position) : world;
    const Vec3 scaled = glm::conjugate(_rotation) * (outer - _position);
    Vec3 local = whereFlat;
    for (int axis = 0; axis < 3; ++axis) {
        if (const float value = scaled[axis] / _scale[axis]; std::isfinite(value)) local[axis] = value;
    }
    return local;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->FromWorld(position, _position) : position);
}

Quat Object::Rotation() const {
    return ParentPointer() ? _parent->Rotation() * Mirrored(_rotation, _parent->WorldScale()) : _rotation;
}

void Object::SetRotation(Quat rotation) {
    if (ParentPointer()) rotation = Mirrored(glm::conjugate(_parent->Rotation()) * rotation, _parent->WorldScale());
    SetLocalRotation(rotation);
}

Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Affine Object::ToWorld() const {
    const WorldPose& world = World();
    return {{world.x.x, world.x.y}, {world.y.x, world.y.y}, {world.origin.x, world.origin.y}};
}

}  // namespace engine
