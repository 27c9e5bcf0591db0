/*
 * Keeps one named interface state current by switching lists of objects on and off. ApplyNewState
 * looks up the target, hides the objects of every state, shows those of the target and records its
 * name. OnBackPressed leaves the scene through the ScenesManager.
 */
#include "WickFramework/scenes/UICoreManager.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "WickFramework/scenes/ScenesManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(UICoreManager);

namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void UICoreManager::UIState::Describe(Schema<UIState>& schema) {
    schema.Required("Id", &UIState::Id).Field("ActivateOnEnter", &UIState::ActivateOnEnter);
}

void UICoreManager::Describe(Schema<UICoreManager>& schema) {
    schema.Extends<Component>()
        .Field("_debugStates", &UICoreManager::_debugStates)
        .Field("_currentState", &UICoreManager::_currentState)
        .Field("_uiStates", &UICoreManager::_uiStates)
        .Field("uiItemsList", &UICoreManager::uiItemsList)
        .Field("_uiCamera", &UICoreManager::_uiCamera);
    schema.Service()
        .Operation("ApplyNewState", &UICoreManager::ApplyNewState)
        .Operation("OnBackPressed", &UICoreManager::OnBackPressed);
}

// The result of the search is not stored, so it is repeated on each call until an OnCreate sets
// _instance.
Ref<UICoreManager> UICoreManager::Get() { return _instance ? _instance : Scenes::FindFirst<UICoreManager>(); }

void UICoreManager::OnCreate() {
    _instance = this;
    SetAllActive(uiItemsList, false);
}

std::string UICoreManager::ApplyNewState(const std::string& targetState) {
    const UIState* state = FindState(targetState);
    if (!state) {
        Log::Warning("State {} not found", targetState);
        return {};
    }
    // With the default "Lobby" still current, asking for a listed "Lobby" returns here and
    // activates nothing.
    if (targetState == _currentState) return targetState;
    if (_debugStates) Log::Info("New UI State: {} | From: {}", targetState, _currentState);
    // Leaving must come first: HideAll also covers the target's objects, so the other order would
    // hide what was just shown.
    ExitState();
    EnterState(*state);
    // The name changes only now, so during ExitState and EnterState GetState still gives the old
    // state.
    return std::exchange(_currentState, targetState);
}

void UICoreManager::EnterState(const UIState& newState) { SetAllActive(newState.ActivateOnEnter, true); }

void UICoreManager::HideAll() {
    for (const UIState& state : _uiStates) SetAllActive(state.ActivateOnEnter, false);
}

// The pointer leads into _uiStates and holds only while that vector is unchanged. Of two states
// with the same Id, the first is found.
const UICoreManager::UIState* UICoreManager::FindState(const std::string& id) const {
    const auto found = std::ranges::find(_uiStates, id, &UIState::Id);
    return found == _uiStates.end() ? nullptr : &*found;
}

void UICoreManager::OnBackPressed() {
    // The music crosses into the next place's.
    if (const Ref<AudioCoreManager> audio = AudioCoreManager::Get()) {
        audio->StopNarrations();
        audio->StopAllSfx();
    }
    const std::string anchor = ScenesManager::Get().GetLastAnchorScene();
    ScenesManager::Get().LoadScene(anchor.empty() ? std::string(ScenesManager::kHomeScene) : anchor);
}

}  // namespace wick
