#include "drive/Player.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace drive {

using namespace engine;

namespace {

Rect WorldToPixels(const Rect& box) {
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
    const bool hasOwn = bool(object.GetComponent<Renderer>());
    std::optional<Rect> all;
    for (const auto& renderer :
         hasOwn ? object.GetComponents<Renderer>() : object.GetComponentsInDescendants<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || renderer->IsOverlay()) continue;
        all = all ? all->Including(renderer->Bounds()) : renderer->Bounds();
    }
    return all;
}

}  // namespace

Ref<Object> FindByPath(std::string_view pathEnd) {
    for (const Ref<Object>& object : Scenes::ActiveObjects()) {
        if (pathEnd.ends_with(object->Name()) && ("/" + object->Path()).ends_with(Format("/{}", pathEnd)))
            return object;
    }
    return {};
}

Vec2 WorldToPixel(Vec2 world) {
    const Ref<Camera> camera = Camera::Main();
    return Screen::ToWindow(camera ? camera->WorldToScreen(world) : world);
}

Rect Locate(const Object& object) {
    if (const auto box = ColliderOf(object)) return WorldToPixels(*box);
    return WorldToPixels(PictureOf(object).value_or(Rect::FromCenter(object.Position(), {})));
}

}  // namespace drive
