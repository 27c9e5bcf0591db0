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
    return &Open(_popupPrefab)->Initialize(owner, title, message, buttons);
}

Ref<PopUpRender> PopUpManager::ShowLegalPopup() {
    return &Open(_legalCreditsPrefab)->RenderButtons(*this, {{"OK!", PopupButtonType::CONFIRM}});
}

/// It is listed before it is set up, so that a popup whose set-up throws can still be closed.
Ref<PopUpRender> PopUpManager::Open(const Ref<PopUpRender>& prefab) {
    _canvas->SetCamera(Camera::Main());
    return _popUpInstances.emplace_back(Instantiate(prefab, Ref(&GetObject())));
}

void PopUpManager::ClosePopup(Ref<PopUpRender> popup) {
    if (std::erase(_popUpInstances, popup) > 0 && popup) popup->GetObject().Destroy();
}

void PopUpManager::DestroyPopups() {
    while (!_popUpInstances.empty()) ClosePopup(_popUpInstances.back());
}

}  // namespace mimsy
