#include <set>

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

}  // namespace

std::vector<Ref<IActionListener>> BuildingControl::GetItemListenersByEvent(const Ref<ActionEvent>& actionEvent) const {
    const std::string& name = actionEvent->Name();
    std::vector<Ref<IActionListener>> found;
    for (const auto& room : _roomControllers) {
        const auto listeners = room->GetItemListeners();
        Log::Info("🏠 [Room] '{}' tiene {} item listeners", room->GetObject().Name(), listeners.size());
        for (const auto& listener : listeners) {
            const bool matches = listener->ListensTo(*actionEvent);
            Log::Info("  🎧 Listener '{}' match con '{}': {}", listener->GetObject().Name(), name, matches);
            if (matches) found.push_back(listener);
        }
    }

    if (!found.empty()) {
        unheardEvents->erase(name);
    } else if (unheardEvents->insert(name).second) {
        Log::Warning("⚠️ [GetItemListenersByEvent] No se encontró listener para el evento '{}'", name);
    }
    return found;
}

std::vector<Ref<IActionListener>> BuildingControl::GetSceneCharactersListeners() {
    std::erase(_model.Characters, nullptr);
    if (_model.Characters.empty()) Log::Info("No Characters in the scene");

    std::vector<Ref<IActionListener>> found;
    for (const auto& character : _model.Characters) {
        found.push_back(character.As<engine::Component>()->GetComponent<IActionListener>());
    }
    return found;
}

}  // namespace mimsy
