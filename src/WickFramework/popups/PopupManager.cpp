/*
 * Opens popups from a list of templates and keeps those on show in a stack, whose order decides
 * both what is drawn on top and whose buttons react. Opening picks an instance, starts its
 * animation and pushes it on top. The popup's closing event leads back here, which takes it off
 * the stack and wakes the buttons of the one below.
 */
#include "WickFramework/popups/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(PopupManager);

void PopupManager::Describe(Schema<PopupManager>& schema) {
    schema.Extends<Component>()
        .Field("_popupPrefabList", &PopupManager::_popupPrefabList)
        .Shown("_currentShowingPopups", &PopupManager::_currentShowingPopups);
}

Ref<PopupManager> PopupManager::Get() { return _instance ? _instance : Scenes::FindFirst<PopupManager>(); }

Ref<PopupController> PopupManager::OpenFrom(PopupRef prefab, PopupRef shown, const std::type_info& type) {
    if (!prefab) {
        Log::Error("Prefab for type {} not found.", ShortName(type));
        return {};
    }
    const PopupRef popup = MustBeCreated(*prefab) ? Instantiate(prefab, Ref(&GetObject()))
                           : shown                ? shown
                                                  : CopyToReuse(prefab);
    // For a popup already on show this replays the opening from scale 0, and the next call moves
    // it to the top.
    popup->ShowAnimated();
    AddAndSetOrder(*popup);
    return popup;
}

// A template without IsReusable always yields a new instance. With both IsReusable and
// IsMultiPopup it never does, and OpenFrom falls back to the popup on show or the kept copy.
bool PopupManager::MustBeCreated(const PopupController& prefab) const {
    const bool isShown = std::ranges::count(_currentShowingPopups, &prefab, &PopupRef::Get) > 0;
    return !prefab.IsReusable || !(isShown || prefab.IsMultiPopup);
}

Ref<PopupController> PopupManager::CopyToReuse(PopupRef prefab) {
    // The lookup itself inserts an empty entry for a new template, which then counts as missing
    // and is filled.
    if (!_reusedCopies[prefab]) _reusedCopies[prefab] = Instantiate(prefab, Ref(&GetObject()));
    return _reusedCopies[prefab];
}

void PopupManager::AddAndSetOrder(PopupController& popup) {
    // Must come first, because the steps below call into every entry of the stack.
    IntegrityCheck();
    OnPopupShow.Raise();
    // Done before the push, so a newcomer keeps its buttons on.
    DisableBackgroundButtons();
    // One that was shown before may have had its buttons switched off then.
    if (popup.OnClosePopup.HasHandlers()) popup.SetButtonsEnabled(true);
    std::erase(_currentShowingPopups, &popup);
    _currentShowingPopups.push_back(&popup);

    // All are numbered anew, or the gap left by one that closed lower down would tie the top two.
    int order = 0;
    for (const PopupRef& each : _currentShowingPopups) each->SetOrder(++order);
    // Without this, a popup opened twice would be removed twice, and announced twice, for one
    // closing.
    popup.OnClosePopup.UnsubscribeAll(*this);
    popup.OnClosePopup.Subscribe(*this, &PopupManager::RemoveFromPopupList);
}

void PopupManager::RemoveFromPopupList(PopupController& popup) {
    IntegrityCheck();
    std::erase(_currentShowingPopups, &popup);
    OnPopupHide.Raise();
    // Tested after OnPopupHide, so if a handler opens another popup, the stack is not reported as
    // empty.
    if (_currentShowingPopups.empty()) {
        OnAllPopupsHidden.Raise();
    } else {
        _currentShowingPopups.back()->SetButtonsEnabled(true);
    }
}

void PopupManager::IntegrityCheck() {
    std::erase_if(_currentShowingPopups, [](const PopupRef& popup) { return !popup; });
}

void PopupManager::DisableBackgroundButtons() {
    for (const PopupRef& popup : _currentShowingPopups) popup->SetButtonsEnabled(false);
}

}  // namespace wick
