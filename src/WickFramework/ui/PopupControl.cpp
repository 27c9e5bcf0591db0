/*
 * Holds the one popup service of the run and passes requests on to the PopupView on the same
 * object. Instance loads the prefab when there is none yet, and OnCreate registers the new object,
 * sets up its view and arranges for it to outlive scene loads.
 */
#include "WickFramework/ui/PopupControl.h"

#include "WickFramework/ui/PopupView.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(PopupControl);

void PopupControl::Describe(Schema<PopupControl>& schema) {
    schema.Service().Operation("ClosePopup", &PopupControl::ClosePopup);
}

Ref<PopupControl> PopupControl::Instance() {
    // The result is not needed, because OnCreate sets `_instance` while the prefab is being
    // instantiated.
    if (!_instance) Instantiate(Assets::Load<PopupControl>("Popup Control (PopupControl) Base Prefab"));
    return _instance;
}

void PopupControl::OnCreate() {
    // A second control removes its own object and leaves the first one, with its open popups, in
    // charge.
    if (_instance) return GetObject().Destroy();
    _instance = this;
    _view = GetComponent<PopupView>();
    _view->Initialize(*this, [this] { OnClickBg(); });
    Scenes::KeepAcrossLoads(GetObject());
    // The control survives the load, so without this the popups of the last scene would stay open
    // over the new one.
    Scenes::OnLoaded().Subscribe(*this, [this](Ref<Scene>, LoadMode) { ResetInstances(); });
}

Ref<GenericPopupUnit> PopupControl::ShowPopup(const Entity& owner, const PopupDataModel& data) {
    return _view->ShowPopup(owner, data);
}

Ref<PopupUnitView> PopupControl::ShowPrivacyPolicy(const Entity& owner, Callback onConfirmButtonCallback) {
    return _view->ShowPrivacyPolicy(owner, std::move(onConfirmButtonCallback));
}

Ref<PopupUnitView> PopupControl::ShowParentalControl(const Entity& owner, Callback onSuccessActionCallback) {
    return _view->ShowParentalControl(owner, std::move(onSuccessActionCallback));
}

void PopupControl::ClosePopup() { _view->ClosePopup(); }

void PopupControl::ResetInstances() { _view->CloseAll(); }

}  // namespace wick
