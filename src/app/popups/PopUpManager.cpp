#include "app/popups/PopUpManager.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PopUpManager);

void PopUpManager::Describe(Schema<PopUpManager>& schema) {
    schema.Required("popupPrefab", &PopUpManager::_popupPrefab)
        .Required("legalCreditsPrefab", &PopUpManager::_legalCreditsPrefab);
}

Ref<PopUpManager> PopUpManager::Instance() {
    if (!_instance) Instantiate(Assets::Load<PopUpManager>("Popup Manager (PopupManager) Prefab"));
    return _instance;
}

void PopUpManager::OnCreate() {
    if (_instance) return GetObject().Destroy();
    _instance = this;
    _canvas = GetComponent<Canvas>();
    _canvas->SetCamera(Camera::Main());
    _canvas->SetLayer(SortingLayer::PopUps);
    Scenes::KeepAcrossLoads(GetObject());
    Scenes::OnLoaded().Subscribe(*this, [this](Ref<Scene>, LoadMode) { DestroyPopups(); });
}

Ref<PopUpRender> PopUpManager::ShowPopup(const Entity& owner, const std::string& title, const std::string& message,
                                         const PopUpRender::Buttons& buttons) {
    if (const Ref<PopUpRender> open = OpenOneOf(_popupPrefab, title)) return open;
    return &Open(_popupPrefab, title)->Initialize(owner, title, message, buttons);
}

Ref<PopUpRender> PopUpManager::ShowLegalPopup() {
    if (const Ref<PopUpRender> open = OpenOneOf(_legalCreditsPrefab, "")) return open;
    return &Open(_legalCreditsPrefab, "")->RenderButtons(*this, {{"OK!", PopupButtonType::CONFIRM}});
}

Ref<PopUpRender> PopUpManager::OpenOneOf(const Ref<PopUpRender>& prefab, const std::string& title) {
    std::erase_if(_popUpInstances, [](const Shown& shown) { return !shown.popup; });
    const auto open = std::ranges::find_if(_popUpInstances, [&](const Shown& shown) {
        return shown.prefab == prefab && shown.title == title && !shown.popup->IsClosing();
    });
    return open == _popUpInstances.end() ? nullptr : open->popup;
}

/// It is listed before it is set up, so that a popup whose set-up throws can still be closed.
Ref<PopUpRender> PopUpManager::Open(const Ref<PopUpRender>& prefab, const std::string& title) {
    _canvas->SetCamera(Camera::Main());
    return _popUpInstances.emplace_back(prefab, title, Instantiate(prefab, Ref(&GetObject()))).popup;
}

void PopUpManager::ClosePopup(Ref<PopUpRender> popup) {
    if (std::erase_if(_popUpInstances, [&](const Shown& shown) { return shown.popup == popup; }) > 0 && popup) {
        popup->GetObject().Destroy();
    }
}

void PopUpManager::DestroyPopups() {
    while (!_popUpInstances.empty()) ClosePopup(_popUpInstances.back().popup);
}

}  // namespace mimsy
