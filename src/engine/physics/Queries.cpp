/*
 * Answers which colliders lie at a point, in an area or along a ray. Each query takes the
 * candidates near a rectangle from the index, drops those that the filter refuses and then tests
 * the exact figures. The area queries share `Gather`, while the ray cast keeps its own loop
 * because it also records where each collider was hit.
 */
#include "engine/physics/Queries.h"

#include <algorithm>

#include "engine/physics/ColliderIndex.h"

namespace engine::physics {
namespace {

/// Longer than any scene, and short enough to calculate with.
constexpr float kLongestRay = 1e5f;

std::vector<Ref<Collider>> Gather(const Rect& area, const Filter& filter, auto matches) {
    std::vector<Ref<Collider>> found = Use<ColliderIndex>().Near(area);
    // The filter goes first and spares refused colliders the geometric test. Erasing keeps the
    // order in which the index gave them.
    std::erase_if(found, [&](const Ref<Collider>& each) { return !filter.Accepts(*each) || !matches(*each); });
    return found;
}

std::vector<Ref<Collider>> InFigure(const Figure& figure, const Filter& filter) {
    // The figure's bounds include its radius, so the candidates cover a whole circle and not just
    // its centre.
    return Gather(figure.Bounds(), filter, [&](const Collider& each) { return figure.Overlaps(each.Shape()); });
}

}  // namespace

void Filter::Describe(Schema<Filter>& schema) {
    schema.Field("layers", &Filter::layers).Field("triggers", &Filter::triggers);
}

bool Filter::Accepts(const Collider& collider) const {
    if (collider.IsTrigger() && !triggers) return false;
    // An empty list of layers accepts every layer.
    return layers.empty() || std::ranges::find(layers, collider.GetObject().Layer()) != layers.end();
}

std::vector<Ref<Collider>> AtPoint(Vec2 point, const Filter& filter) {
    return Gather({point, point}, filter, [&](const Collider& each) { return each.Shape().Contains(point); });
}

std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, const Filter& filter) {
    return InFigure(Figure::Circle(center, radius), filter);
}

std::vector<Ref<Collider>> InBox(const Rect& box, const Filter& filter) { return InFigure(Figure::Box(box), filter); }

std::vector<Ref<Collider>> Overlapping(const Collider& collider, const Filter& filter) {
    // The collider overlaps itself, so it has to be left out by address.
    return Gather(collider.Bounds(), filter,
                  [&](const Collider& each) { return &each != &collider && collider.Overlaps(each); });
}

std::vector<RayHit> CastRayAll(Vec2 origin, Vec2 direction, float distance, const Filter& filter) {
    // `Figure::CastRay` needs length 1, and this makes distances world units: (3, 4) becomes (0.6,
    // 0.8).
    direction = Normalized(direction);
    // An infinite distance is cut to the longest ray, which keeps the search area finite; a
    // negative one becomes 0.
    distance = Clamp(distance, 0.0f, kLongestRay);
    const Rect area = Rect{origin, origin}.Including(origin + direction * distance);

    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : Use<ColliderIndex>().Near(area)) {
        if (!filter.Accepts(*collider)) continue;
        if (const auto crossing = collider->Shape().CastRay(origin, direction, distance)) {
            hits.push_back({collider, origin + direction * crossing->distance, crossing->normal, crossing->distance});
        }
    }
    // Stable, so that equal distances keep the index's order, as when several colliders contain
    // the origin and all are hit at 0.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float distance, const Filter& filter) {
    // Every hit is needed before the nearest is known, since candidates do not come sorted by
    // distance.
    const std::vector<RayHit> hits = CastRayAll(origin, direction, distance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine::physics
