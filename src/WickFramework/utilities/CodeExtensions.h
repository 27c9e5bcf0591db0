#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Element;
class PolygonCollider;
class Texture;
}  // namespace engine

// Short cuts over the engine's classes. Those for chance are in RandomExtensions.h.
namespace wick {

// Copies with one part replaced.
inline engine::Vec3 SetX(engine::Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline engine::Vec3 SetY(engine::Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline engine::Vec3 SetZ(engine::Vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline engine::Color SetAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }

inline void SetX(engine::Object& object, float x) { object.SetPosition(SetX(object.Position(), x)); }
inline void SetY(engine::Object& object, float y) { object.SetPosition(SetY(object.Position(), y)); }
inline void SetZ(engine::Object& object, float z) { object.SetPosition(SetZ(object.Position(), z)); }
inline void SetLocalX(engine::Object& object, float x) { object.SetLocalPosition(SetX(object.LocalPosition(), x)); }
inline void SetLocalY(engine::Object& object, float y) { object.SetLocalPosition(SetY(object.LocalPosition(), y)); }
inline void SetLocalZ(engine::Object& object, float z) { object.SetLocalPosition(SetZ(object.LocalPosition(), z)); }
inline void SetRotationX(engine::Object& object, float degrees) { object.SetEuler(SetX(object.Euler(), degrees)); }
inline void SetRotationY(engine::Object& object, float degrees) { object.SetEuler(SetY(object.Euler(), degrees)); }
inline void SetRotationZ(engine::Object& object, float degrees) { object.SetEuler(SetZ(object.Euler(), degrees)); }
void SetAnchoredX(engine::Element& rect, float x);
void SetAnchoredY(engine::Element& rect, float y);

/// The box in the world round the object's position and all that it and its active descendants draw.
engine::Rect GetObjectBounds(const engine::Object& parent);
/// Round the first path only; without one, an empty box at the origin.
engine::Rect GetLocalBoundsFromPolygonCollider(const engine::PolygonCollider& collider);
engine::Vec2 textureSize(const engine::Texture& tex);

/// At the end of the frame, the last child first.
void DestroyChildren(const engine::Object& parent);

/// The length of the state that the animator is in now, and not of the one that the trigger leads to: a trigger only
/// applies at the next evaluation. Throws for an empty animator.
float SetTriggerAndGetDuration(const engine::Ref<engine::Animator>& animator, const std::string& trigger);

engine::Tween TweenFloat(const engine::Entity& owner, float startValue, float endValue, float duration,
                         std::function<void(float)> onUpdateAction);

}  // namespace wick
