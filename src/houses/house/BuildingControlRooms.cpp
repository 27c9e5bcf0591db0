// Finding a house's rooms and items.

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "houses/house/BuildingControl.h"
#include "houses/house/CameraScrollController.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"

namespace mimsy {
namespace {

using engine::Rect;
using engine::Ref;
using engine::Vec2;

// The overlap is the smaller max less the larger min on each axis. Clamping to zero keeps two
// negative sides from multiplying into a positive area. Spans 0 to 10 and 8 to 20 share 2 in
// width; spans 0 to 10 and 12 to 20 give -2, which counts as 0.
float SharedArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
    return size.x * size.y;
}

}  // namespace

// The index is a place in the list, not a RoomID. A negative one becomes huge in the cast, so that
// `at` refuses it too.
Ref<RoomController> BuildingControl::GetRoomByIndex(int index) const {
    return _roomControllers.at(static_cast<std::size_t>(index));
}

Ref<RoomController> BuildingControl::GetRoomByPosition(Vec2 position) const {
    for (const auto& room : _roomControllers) {
        if (room && room->IsWithinRoomBounds(position)) return room;
    }
    return {};
}

// Outside all bounds, the room whose object's position is nearest is taken, so the result is empty
// only when there is no room. On a tie the earlier room stays.
Ref<RoomController> BuildingControl::GetRoomAtPosition(Vec2 position) const {
    if (const auto around = GetRoomByPosition(position)) return around;
    const auto distanceTo = [&](const auto& room) {
        return engine::Distance(Vec2(room->GetObject().Position()), position);
    };
    Ref<RoomController> nearest;
    for (const auto& room : _roomControllers) {
        if (room && (!nearest || distanceTo(room) < distanceTo(nearest))) nearest = room;
    }
    return nearest;
}

// Starting from zero with a strict comparison means that a room wholly out of view is never
// chosen, and that the earlier of two equal ones wins.
Ref<RoomController> BuildingControl::GetMostVisibleRoom(const std::vector<int>& excludedRooms) const {
    if (!_mainCamera) return {};
    Ref<RoomController> mostVisible;
    float largestArea = 0;
    for (const auto& room : _roomControllers) {
        if (std::ranges::count(excludedRooms, room->RoomID()) > 0) continue;
        const float area = SharedArea(room->Bounds(), _mainCamera->View());
        if (area > largestArea) {
            largestArea = area;
            mostVisible = room;
        }
    }
    return mostVisible;
}

void BuildingControl::CenterCameraToRoom(std::optional<int> roomIndex, std::function<void()> onComplete,
                                         const std::vector<int>& excludedRooms) {
    // A given index makes `excludedRooms` irrelevant. When the next line returns early,
    // `onComplete` is not called.
    const auto room = roomIndex ? GetRoomByIndex(*roomIndex) : GetMostVisibleRoom(excludedRooms);
    if (!room || room->RoomID() == kGardenRoom) return;
    // A glide that went on afterwards would carry the camera to another room than the one that it was sent to.
    _cameraScroller->StopGliding();
    // Clamped beforehand, so that centring on a room at the end of the house does not show what
    // lies beyond it.
    const float x = _cameraScroller->Clamped(room->GetObject().Position().x);
    engine::tween::MoveX(*this, _mainCamera->GetObject(), x, _cameraCenterDuration)
        .Ease(engine::Ease::InQuad)
        .OnComplete(std::move(onComplete));
}

Ref<ItemView> BuildingControl::FindItemByGUID(const std::string& guid) const {
    const auto item = _index.Find(guid);
    return item && item->GetObject().IsActive() ? item : nullptr;
}

// The room is looked up through the ancestors, so an item inside a container in that room is found
// too.
Ref<ItemView> BuildingControl::FindItemInRoomByGUID(int roomID, const std::string& guid) const {
    const auto item = FindItemByGUID(guid);
    const auto room = item ? item->GetComponentInAncestors<RoomController>() : nullptr;
    return room && room->RoomID() == roomID ? item : nullptr;
}

}  // namespace mimsy
