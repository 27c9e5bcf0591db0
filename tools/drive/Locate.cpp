#include "drive/Player.h"
#include "engine/core/Screen.h"

namespace drive {

using namespace engine;

Ref<Object> FindByPath(std::string_view pathEnd) {
    for (const Ref<Object>& object : Scenes::ActiveObjects()) {
        if (pathEnd.ends_with(object->Name()) && ("/" + object->Path()).ends_with(Format("/{}", pathEnd)))
            return object;
    }
    return {};
}

Vec2 WorldToPixel(Vec2 world) { return Screen::ToWindow(world); }

Rect Locate(const Object& object) { return Rect::FromCenter(WorldToPixel(object.Position()), {}); }

}  // namespace drive
