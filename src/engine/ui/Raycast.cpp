/*
 * Finds which objects a touch at a screen point reaches, topmost first. Raycast sorts the canvases
 * from front to back, converts the point to the world of each, and walks its objects against the
 * drawing order. Canvas groups shut out whole subtrees, and clips hide what lies outside their
 * box.
 */
#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRoster.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

template <class T>
T* EnabledOn(const Object& object) {
    T* component = object.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool LetsTouchesPass(const Object& object) {
    const CanvasGroup* group = EnabledOn<CanvasGroup>(object);
    return group && !group->TakesTouches();
}

bool TakesTouches(const Canvas& canvas) {
    for (const Object* object = &canvas.GetObject(); object; object = object->ParentPointer()) {
        // A canvas nested under an object with such a group is shut out too, which CollectHits
        // would miss, as it starts at the canvas.
        if (LetsTouchesPass(*object)) return false;
    }
    return canvas.TakesTouches();
}

bool Covers(const Object& object, const Rect& box, Vec2 worldPoint) {
    const Affine toWorld = object.ToWorld();
    // An object scaled to zero has no inverse transform, and so covers no point.
    return toWorld.Determinant() != 0 && box.Contains(toWorld.Inverse().Point(worldPoint));
}

bool IsHit(const Object& object, Vec2 worldPoint, bool isClippedAway) {
    const Graphic* graphic = EnabledOn<Graphic>(object);
    // A graphic that is not maskable stays touchable outside the clips above it.
    if (graphic && graphic->TakesTouches() && !(isClippedAway && graphic->IsMaskable()) &&
        Covers(object, graphic->TouchBox(), worldPoint)) {
        return true;
    }
    const ScrollView* view = isClippedAway ? nullptr : EnabledOn<ScrollView>(object);
    return view && Covers(object, view->GetElement().Box(), worldPoint);
}

/// Walks against the order of drawing.
void CollectHits(Object& object, Vec2 worldPoint, bool isClippedAway, std::vector<Ref<Object>>& hits) {
    if (!object.IsActive() || LetsTouchesPass(object)) return;
    const Clip* clip = EnabledOn<Clip>(object);
    // A clip cuts off the children but not its own object, which is why IsHit below gets
    // `isClippedAway` and not `clipsAway`.
    const bool clipsAway = isClippedAway || (clip && !Covers(object, clip->GetElement().Box(), worldPoint));
    for (const auto& child : object.ChildSpan() | std::views::reverse) {
        // Raycast visits nested canvases by themselves, in their own sorting place.
        if (!child->GetComponent<Canvas>()) CollectHits(*child, worldPoint, clipsAway, hits);
    }
    if (IsHit(object, worldPoint, isClippedAway)) hits.emplace_back(&object);
}

// Compared from left to right, the greater being nearer: overlays beat all other canvases, and
// their layer is evened out so that it has no say among them. The serial settles what is left
// equal.
auto Nearness(const Canvas* canvas) {
    const bool isOverlay = canvas->IsOverlay();
    return std::tuple(isOverlay, isOverlay ? SortingLayer::Default : canvas->Layer(), canvas->Order(),
                      canvas->Serial());
}

}  // namespace

std::vector<Ref<Object>> EventSystem::Raycast(Vec2 screenPoint) {
    // The camera may have moved since the last frame was drawn.
    Use<CanvasRoster>().FitAll();
    // A copy, so that sorting leaves the roster's own order alone.
    std::vector<Canvas*> canvases = Use<CanvasRoster>().canvases;
    std::ranges::sort(canvases, std::greater(), Nearness);

    std::vector<Ref<Object>> hits;
    for (const Canvas* canvas : canvases) {
        if (!TakesTouches(*canvas)) continue;
        CollectHits(canvas->GetObject(), canvas->WorldToScreen().Inverse().Point(screenPoint), false, hits);
    }
    return hits;
}

}  // namespace engine
