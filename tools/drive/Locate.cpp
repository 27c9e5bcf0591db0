/*
 * Finds objects by path and works out where they are in the window, in pixels. Locate asks for the
 * collider first, then the box on a canvas, then the picture, and at last takes the bare position
 * as an empty box. Colliders and pictures are measured in the world and go through the main
 * camera, while canvas boxes are in screen points and need only Screen::ToWindow.
 */
#include "drive/Player.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace drive {

using namespace engine;

namespace {

Rect WorldToPixels(const Rect& box) {
    // Starts as an empty box at one corner and grows to the other, so it comes out right even if
    // the conversion flips an axis and min is no longer the smaller.
    return Rect::FromCorner(WorldToPixel(box.min), {}).Including(WorldToPixel(box.max));
}

/// The first of the object's colliders that can be hit, in the world.
std::optional<Rect> ColliderOf(const Object& object) {
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
        if (collider->IsActiveAndEnabled() && !collider->Shape().IsEmpty()) return collider->Bounds();
    }
    return std::nullopt;
}

/// The object's own picture, or else all those below it, in the world.
std::optional<Rect> PictureOf(const Object& object) {
    // Asked before it is known which renderers are enabled, so an own renderer that is switched
    // off still keeps those below from being used.
    const bool hasOwn = bool(object.GetComponent<Renderer>());
    std::optional<Rect> all;
    for (const auto& renderer :
         hasOwn ? object.GetComponents<Renderer>() : object.GetComponentsInDescendants<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || renderer->IsOverlay()) continue;
        all = all ? all->Including(renderer->Bounds()) : renderer->Bounds();
    }
    return all;
}

/// Where an object on a canvas is, in screen points: its own box, or else all the graphics below it.
std::optional<Rect> CanvasBoxOf(const Object& object) {
    const Canvas* canvas = Canvas::Around(object);
    if (!canvas) return std::nullopt;
    const Ref<Element> element = object.GetComponent<Element>();
    // An auto-sized element without a graphic of its own is measured by the graphics below it
    // instead.
    if (element && (!element->IsAutoSized() || object.GetComponent<Graphic>())) return element->ScreenBox();

    std::optional<Rect> all;
    for (const Ref<Graphic>& graphic : object.GetComponentsInDescendants<Graphic>()) {
        const Rect box = graphic->GetElement().ScreenBox();
        all = all ? all->Including(box) : box;
    }
    // With no graphics at all, an empty box at the object's position. On a canvas there is thus
    // always a result, and Locate goes on to PictureOf only for objects off it.
    return all.value_or(Rect::FromCenter(canvas->WorldToScreen().Point(object.Position()), {}));
}

}  // namespace

Ref<Object> FindByPath(std::string_view pathEnd) {
    for (const Ref<Object>& object : Scenes::ActiveObjects()) {
        // The slash in front of both makes the match begin at a whole name: "Door" fits
        // "House/Door" but not "House/TrapDoor". The test of the name comes first and spares most
        // objects the building of a path.
        if (pathEnd.ends_with(object->Name()) && ("/" + object->Path()).ends_with(Format("/{}", pathEnd)))
            return object;
    }
    return {};
}

Vec2 WorldToPixel(Vec2 world) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, the world position is taken as a screen point.
    return Screen::ToWindow(camera ? camera->WorldToScreen(world) : world);
}

Rect Locate(const Object& object) {
    if (const auto box = ColliderOf(object)) return WorldToPixels(*box);
    if (const auto box = CanvasBoxOf(object)) {
        return Rect::FromCorner(Screen::ToWindow(box->min), {}).Including(Screen::ToWindow(box->max));
    }
    return WorldToPixels(PictureOf(object).value_or(Rect::FromCenter(object.Position(), {})));
}

}  // namespace drive
