/*
 * Stateless helpers that work on the engine's objects through their own accessors. The two bounds
 * functions grow a rectangle from a known point, while the others pass one change or request on to
 * the engine.
 */
#include "WickFramework/utilities/CodeExtensions.h"

#include "engine/animator/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Element.h"

namespace wick {

using namespace engine;

void SetAnchoredX(Element& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

void SetAnchoredY(Element& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }

// Begins as a box of no size at the object's position, which is also the result when nothing is
// drawn. An object at (2, 3) with one renderer over x 5 to 6 and y 3 to 4 gives x 2 to 6 and y 3
// to 4.
Rect GetObjectBounds(const Object& parent) {
    Rect bounds = Rect::FromCenter(Vec2(parent.Position()), {});
    for (const Ref<Renderer>& renderer : parent.GetComponentsInDescendants<Renderer>()) {
        bounds = bounds.Including(renderer->Bounds());
    }
    return bounds;
}

Rect GetLocalBoundsFromPolygonCollider(const PolygonCollider& collider) {
    if (collider.Paths().empty() || collider.Paths().front().empty()) return {};
    const auto& points = collider.Paths().front();
    // Starting from a real point keeps the origin out of the box.
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Including(point);
    return bounds;
}

Vec2 textureSize(const Texture& tex) { return Vec2(tex.Width(), tex.Height()); }

void DestroyChildren(const Object& parent) {
    // Counts down, so the indices still to visit hold whether or not a destroyed child leaves the
    // list at once.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) parent.Child(index)->Destroy();
}

float SetTriggerAndGetDuration(const Ref<Animator>& animator, const std::string& trigger) {
    if (!animator) throw std::invalid_argument("animator");
    animator->SetTrigger(trigger);
    return animator->StateLength();
}

Tween TweenFloat(const Entity& owner, float startValue, float endValue, float duration,
                 std::function<void(float)> onUpdateAction) {
    return tween::Value(owner, startValue, endValue, duration, std::move(onUpdateAction));
}

}  // namespace wick
