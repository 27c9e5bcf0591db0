/*
 * Finds who should hear an action: the listeners placed in the rooms, filtered by event, and those
 * of the characters. The item search starts from the listeners rather than from the rooms, climbs
 * from each to the container that holds it, and returns them room by room in the order of the room
 * list. A set that outlasts the single search remembers the events nobody heard, so that each is
 * warned about once until a listener turns up.
 */
#include <algorithm>
#include <set>
#include <span>

#include "engine/core/Log.h"
#include "houses/actions/ActionsListener.h"
#include "houses/house/BuildingControl.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/rooms/RoomController.h"

namespace mimsy {

using engine::Log;
using engine::Ref;

namespace {

/// A drag asks in every frame, and one warning is enough until somebody listens again.
engine::PerRun<std::set<std::string>> unheardEvents;

/// The place in `containers` of the one that holds `object`, or -1.
int RoomHolding(std::span<const engine::Object* const> containers, const engine::Object& object) {
    for (const engine::Object* above = object.ParentPointer(); above; above = above->ParentPointer()) {
        if (const auto found = std::ranges::find(containers, above); found != containers.end()) {
            return static_cast<int>(found - containers.begin());
        }
    }
    return -1;
}

}  // namespace

std::vector<Ref<IActionListener>> BuildingControl::GetItemListenersByEvent(const Ref<ActionEvent>& actionEvent) const {
    const std::string& name = actionEvent->Name();
    // Room by room, as a child sees the house.
    std::vector<const engine::Object*> containers;
    // The null of an empty room keeps the indices aligned with the list, and never matches, since
    // RoomHolding compares only objects that exist.
    for (const auto& room : _roomControllers) containers.push_back(room ? room->ItemsContainer().Get() : nullptr);
    std::vector<std::vector<Ref<IActionListener>>> byRoom(containers.size());
    for (const Ref<ActionsListener>& listener : ActionsListener::Everyone()) {
        if (!listener->ListensTo(*actionEvent)) continue;
        // A listener outside every container gets -1 and is left out.
        if (const int room = RoomHolding(containers, listener->GetObject()); room >= 0) {
            byRoom[static_cast<std::size_t>(room)].emplace_back(listener);
        }
    }
    std::vector<Ref<IActionListener>> found;
    for (const auto& room : byRoom) found.insert(found.end(), room.begin(), room.end());

    if (!found.empty()) {
        unheardEvents->erase(name);
    } else if (unheardEvents->insert(name).second) {
        Log::Warning("⚠️ [GetItemListenersByEvent] No se encontró listener para el evento '{}'", name);
    }
    return found;
}

std::vector<Ref<IActionListener>> BuildingControl::GetSceneCharactersListeners() {
    // Destroyed characters leave empty entries, which would be dereferenced below.
    std::erase(_model.Characters, nullptr);
    if (_model.Characters.empty()) Log::Info("No Characters in the scene");

    std::vector<Ref<IActionListener>> found;
    for (const auto& character : _model.Characters) {
        found.push_back(character.As<engine::Component>()->GetComponent<IActionListener>());
    }
    return found;
}

}  // namespace mimsy
